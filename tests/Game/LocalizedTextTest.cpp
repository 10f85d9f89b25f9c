/*
 * Checks how a label component turns a key, arguments or plain text into what it shows, and how it
 * reacts when the language changes. The fixture shows a layout with one keyed label; the tests
 * then alter the label and switch the tables to the second language. The last test covers the
 * placeholders that only the layout preview fills in.
 */
#include "Game/Localization/LocalizedText.h"
#include "Engine/Scene/Stage.h"
#include "Game/GameConfig.h"
#include "Game/Localization/LocalizedTextEditorTextPreprocessor.h"
#include "tests/Support/TestStage.h"

#include <gtest/gtest.h>

namespace VEXO::Tests {
namespace {

using namespace Game;

class LocalizedTextTest : public testing::Test, protected TestStage {
protected:
    void SwitchLanguage() { localization.Tables().SelectLocale(localization.Tables().AvailableLocales().at(1)); }

    GameConfig& config = Core::ServiceLocator::Register(GameConfig::Load());
    Localization& localization = Core::ServiceLocator::Emplace<Localization>();
    // Declaration order matters: the resolver needs `localization`, and it has to be in place
    // before the next field shows a layout that names a key.
    Subscription resolver = LocalizedText::ResolveLayoutKeys(localization);
    Handle<LocalizedText> label = ShowSource(R"(Label { key: "$COMMON_HOME" })").AddComponent<LocalizedText>();
};

TEST_F(LocalizedTextTest, ArgumentsAndPlainTextShowLiterally) {
    EXPECT_EQ(label->GetText(), "Home");
    // The tags arrive as visible characters, so an argument cannot style the label.
    label->SetKey("$STORAGE_PRODUCTNAME_BP", {"<i>x</i>"});
    EXPECT_EQ(label->GetText(), "<i>x</i> BP");
    // `SetText` does not look up a key, even if the text starts with `$`, and the language change
    // must not translate it either.
    label->SetText("$COMMON_AWAY");
    SwitchLanguage();
    EXPECT_EQ(label->GetText(), "$COMMON_AWAY");
}

TEST_F(LocalizedTextTest, ALabelDrivenFromOutsideKeepsItsTextButTellsOfEveryLanguageChange) {
    Handle<LocalizedText> keyless = ShowSource(R"(Label {})").AddComponent<LocalizedText>();
    int updates = 0;
    const Subscription keyed = label->LocalizedTextUpdate.Subscribe([&updates] { ++updates; });
    const Subscription plain = keyless->LocalizedTextUpdate.Subscribe([&updates] { ++updates; });
    label->SetText("Port Ransley");
    keyless->SetText("Harwick Vale");
    SwitchLanguage();
    // One update for each label, both from the switch; had `SetText` fired as well, the count
    // would be 4.
    EXPECT_EQ(updates, 2) << "with a key behind it or none";
    EXPECT_EQ(label->GetText(), "Port Ransley");
    EXPECT_EQ(keyless->GetText(), "Harwick Vale");
}

TEST_F(LocalizedTextTest, OnlyAKeyWithoutArgumentsDropsTheModifier) {
    label->SetTextModifier([](const std::string& text) { return text + "!"; });
    EXPECT_EQ(label->GetText(), "Home!");
    EXPECT_EQ(label->SetKey("$STORAGE_PRODUCTNAME_BP", {5}).GetText(), "5 BP!");
    // Setting a key without arguments also clears the modifier, so a caller who still wants it
    // must set it again afterwards.
    EXPECT_EQ(label->SetKey("$COMMON_AWAY").GetText(), "Away");
}

TEST_F(LocalizedTextTest, FollowsTheLanguageAndWarnsOfAMissingKey) {
    EXPECT_EQ(label->SetKey("$NO_SUCH_KEY").GetText(), "");
    EXPECT_EQ(TakeLogs("Could not find localized string [key=$NO_SUCH_KEY"), 1);

    // The getter takes over from the missing key and is asked again with the new locale on a
    // switch.
    label->SetCustomTranslationGetter([](const Locale& locale) { return locale.CustomFormatterCode; });
    SwitchLanguage();
    EXPECT_EQ(label->GetText(), "kor");
}

// Only the layout preview shows a placeholder, and only in a label that has one: a keyed label keeps its text.
TEST_F(LocalizedTextTest, ThePreviewShowsAPlaceholderWhereALayoutGivesOne) {
    const Node page = ShowSource(R"(VStack {
        Label { placeholder: "Port Ransley" }
        Label { key: "$COMMON_HOME" }
    })");
    ASSERT_EQ(Stage::LabelsIn(page).size(), 1u) << "the game never shows it";
    const Text club(page.Children().at(0));
    // The text passed in is ignored when the label has a placeholder.
    EXPECT_EQ(LocalizedTextEditorTextPreprocessor(club).PreprocessText("anything"), "Port Ransley");

    LocalizedTextEditorTextPreprocessor::ShowPlaceholders(page);
    const std::vector<Text> labels = Stage::LabelsIn(page);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].GetText(), "Port Ransley");
    EXPECT_EQ(labels[1].GetText(), "Home");
}

} // namespace
} // namespace VEXO::Tests
