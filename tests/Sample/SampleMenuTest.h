#pragma once

#include "Sample/Menu.h"
#include "Sample/WebTestDialog.h"
#include "tests/Support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace VEXO::Sample {

/// A test that clicks through the sample app's menus as its user does.
class SampleMenuTest : public Tests::EngineTest {
protected:
    /// Clicks the item of the shown menu with that label, and lets the answers come.
    void Choose(const std::string& label) {
        auto& menus = KVPMenuController::Instance();
        ASSERT_TRUE(menus.IsShowing()) << "no menu for " << label;
        const auto& labels = menus.Labels();
        const auto found = std::find(labels.begin(), labels.end(), label);
        ASSERT_NE(found, labels.end()) << label;
        menus.Click(static_cast<std::size_t>(found - labels.begin()));
        Step(3);
    }

    /// Shows the last menu again, as after an item that closed it.
    static void Reopen() {
        auto& menus = KVPMenuController::Instance();
        menus.ShowMenu(menus.CurrentMenu());
    }

    /// Shows the last menu again and chooses there.
    void Again(const std::string& label) {
        Reopen();
        Choose(label);
    }

    /// What the demo screen's web test interface stands for, which the web items need.
    std::optional<KVPWebTestDialog::Backdrop> webBackdrop{std::in_place};
};

} // namespace VEXO::Sample
