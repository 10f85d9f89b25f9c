/*
 * Builds each platform screen from a layout and turns its closing into the result of a task. The
 * free functions at the end open a screen, fill it and hand out its Closed task; a button handler
 * later calls Close, which destroys the screen and completes that task. The shared base handles
 * dismissal, so a derived screen only wires the buttons that give a real answer.
 */
#include "Sdk/Local/PlatformScreens.h"

#include "Engine/Device/Device.h"
#include "Engine/Net/Http.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Tween.h"
#include "Engine/Tasks/Waits.h"
#include "Sdk/Local/PageText.h"

#include <algorithm>

namespace VEXO::Sdk::PlatformScreens {

VEXO_RECORD(Member, Key("serial", &Member::Serial), Key("name", &Member::Name), Key("has_club", &Member::HasClub),
            Key("owner_name", &Member::OwnerName))

VEXO_RECORD(Promotion, Key("title", &Promotion::Title), Key("text", &Promotion::Text), Key("url", &Promotion::Url))

namespace {

/// Above everything of the game's, its loading overlay included.
constexpr int SortingOrder = 100'000;
constexpr TimeSpan PageTimeout = 15_s;

/// A screen with one answer. Closing it in any other way gives a default `Answer`.
template <class Answer>
class PlatformScreen : public Component {
public:
    PlatformScreen() {
        WhenCreated([this] {
            // The default answer means that nothing was chosen: Kind::None for the account
            // chooser, false for the screens that answer with a bool.
            const auto dismiss = [this] { Close({}); };
            _closeButton->OnClick(dismiss);
            // What lies around a screen that is still coming in is where the finger that opened it was: the second
            // tap of a double tap would close it unseen.
            _closeArea->OnClick([this, dismiss] {
                if (!_transitionIn->IsPlaying())
                    dismiss();
            });
            // The back key dismisses just as the close button does, and does not wait for the
            // transition.
            Keep(Input::CaptureBack(dismiss));
            GetNode().SetSortingOrder(SortingOrder);
            _transitionIn->Play();
        });
    }

    Task<Answer> Closed() const { return _answer.GetTask(); }

protected:
    void Close(Answer answer) {
        Destroy();
        // Only the first answer counts; a later Close, say from a second tap, leaves it as it is.
        _answer.TrySetResult(std::move(answer));
    }

private:
    CompletionSource<Answer> _answer;
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _closeArea{this, "closeArea"};
    Bound<Sequence> _transitionIn{this, "transitionIn"};
};

// Puts a new instance of the layout on the canvas, named after the layout. The screen is still
// empty: the caller fills it next.
template <class Screen>
Handle<Screen> Open(const std::string& layout) {
    const auto screen = Template::Load(layout).Instantiate<Screen>(Node::Canvas());
    screen->GetNode().SetName(layout);
    return screen;
}

// Lists the members as rows, beside buttons for a new member and for a guest. The serial in the
// answer means something only when a member was chosen; the other choices leave it 0.
class PlatformAccountChooser final : public PlatformScreen<AccountChoice> {
public:
    // Call it once for a screen, since each call adds its rows to those already there.
    void Show(const std::vector<Member>& members, ChooserPurpose purpose, std::int64_t lastSerial) {
        using enum AccountChoice::Kind;
        GetNode().Set("isLinking", purpose == ChooserPurpose::Link);
        const bool isLastListed =
            std::ranges::any_of(members, [&](const auto& member) { return member.Serial == lastSerial; });
        // At most one kind of match applies. With serials 5, 8 and 9, a last serial of 8 marks 8,
        // while 0, which is not listed, marks 5. Linking marks none. An empty list never reaches
        // front(), as the loop below does not run.
        const auto isLikely = [&](const auto& member) {
            return purpose == ChooserPurpose::SignIn &&
                   (isLastListed ? member.Serial == lastSerial : &member == &members.front());
        };
        for (const auto& member : members) {
            const Button row(_memberRow->Instantiate(_members->Content()));
            row.SetName("member" + std::to_string(member.Serial));
            row.Set("memberName", member.Name);
            row.Set("hasClub", member.HasClub);
            row.Set("ownerName", member.OwnerName);
            row.Set("selected", isLikely(member));
            // Here `Member` is the enumerator from `using enum`, not the struct. The serial is
            // captured by value because the list belongs to the caller and may be gone when the
            // row is tapped.
            row.OnClick([this, serial = member.Serial] { Close({Member, serial}); });
        }
        _newMemberButton->OnClick([this] { Close({NewMember}); });
        _guestButton->OnClick([this] { Close({Guest}); });
    }

private:
    Bound<ScrollRect> _members{this, "members"};
    Bound<Template> _memberRow{this, "memberRow"};
    Bound<Button> _newMemberButton{this, "newMemberButton"};
    Bound<Button> _guestButton{this, "guestButton"};
};
VEXO_COMPONENT(PlatformAccountChooser)

class PlatformPaymentSheet final : public PlatformScreen<bool> {
public:
    // The texts are shown as the product gives them, price included. Only the pay button answers
    // true; every other way out is a refusal.
    void Show(const KVPMoxBillingProduct& product) {
        _productName->SetText(product.localizedTitle);
        _productDescription->SetText(product.localizedDescription);
        _price->SetText(product.localizedPrice);
        _payButton->OnClick([this] { Close(true); });
    }

private:
    Bound<Text> _productName{this, "productName"};
    Bound<Text> _productDescription{this, "productDescription"};
    Bound<Text> _price{this, "price"};
    Bound<Button> _payButton{this, "payButton"};
};
VEXO_COMPONENT(PlatformPaymentSheet)

class PlatformPromotion final : public PlatformScreen<bool> {
public:
    void Show(const Promotion& promotion) {
        _headline->SetText(promotion.Title);
        _pitch->SetText(promotion.Text);
        // This only reports the tap. The promotion's page is left for the caller to open.
        _openButton->OnClick([this] { Close(true); });
    }

private:
    Bound<Text> _headline{this, "headline"};
    Bound<Text> _pitch{this, "pitch"};
    Bound<Button> _openButton{this, "openButton"};
};
VEXO_COMPONENT(PlatformPromotion)

class PlatformWebView final : public PlatformScreen<bool> {
public:
    // Runs on its own while the view is open. The arguments are taken by value because the
    // coroutine outlives the call that started it.
    Task<> Load(std::string url, std::optional<std::string> title) {
        _title->SetText(title.value_or(""));
        // Where nothing can open it, the button says so in place of its offer.
        _browserButton->OnClick([this, url] {
            // Any other outcome leaves the button as it was, so it can be tapped again.
            if (Device::OpenUrl(url) != Device::UrlOpening::NoBrowser)
                return;
            _browserButton->Set("key", std::string("$PLATFORM_PAGE_NO_BROWSER"));
            _browserButton->SetInteractable(false);
        });

        // The fragment names where to open the page, and is no part of the request.
        const auto hash = url.find('#');
        // "guide.html#rules" requests "guide.html" and opens at "rules". Without a "#", the whole
        // address is requested and the anchor stays empty.
        const std::string anchor = hash == std::string::npos ? "" : url.substr(hash + 1);
        // The token ties the request to the view, so closing the view cancels a load still under
        // way.
        const HttpResponse response =
            co_await Http::Send({.Url = url.substr(0, hash), .Timeout = PageTimeout}, DestroyCancellationToken());
        // A failed request is read as an empty page. It thus has no blocks, and shows the same
        // failure notice as a page without readable text.
        const PageText page = PageText::Read(response.IsSuccessful() ? response.Body : "");
        _title->SetText(title.value_or(page.Title));
        // Kept in step with page.Blocks, one node for each block, so that an index from BlockAt
        // also finds the node.
        std::vector<Node> blocks;
        for (const PageText::Block& block : page.Blocks) {
            const Template& layout = block.IsHeading ? *_heading : *_paragraph;
            blocks.push_back(layout.Instantiate(_page->Content()));
            Text(blocks.back()).SetText(block.Text);
        }
        _loading->SetActive(false);
        _page->SetActive(!page.Blocks.empty());
        _failure->SetActive(page.Blocks.empty());
        // An anchor that names no block leaves the page at its top.
        if (const auto opened = anchor.empty() ? std::nullopt : page.BlockAt(anchor))
            co_await ScrollTo(blocks.at(*opened));
    }

    /// Brings the block to the top of the page, once the page has been laid out. The world's y grows upward.
    Task<> ScrollTo(Node block) {
        co_await NextFrame(DestroyCancellationToken());
        const auto content = _page->Content().WorldBounds();
        // How far the block's top lies under the content's top: with the content's at 1000 and the
        // block's at 700, the offset is 300.
        const float below = content.Max.Y - RectTransform(block).WorldBounds().Max.Y;
        // The last offset that still fills the viewport: content 1000 high in a viewport of 600
        // stops at 400. A page shorter than its viewport gives a negative number, which is raised
        // to 0 below, as std::clamp needs its bounds in order.
        const float farthest = (content.Max.Y - content.Min.Y) -
                               (_page->Viewport().WorldBounds().Max.Y - _page->Viewport().WorldBounds().Min.Y);
        _page->SetOffset(std::clamp(below, 0.0f, std::max(farthest, 0.0f)));
    }

private:
    Bound<Text> _title{this, "title"};
    Bound<ScrollRect> _page{this, "page"};
    Bound<Template> _heading{this, "heading"};
    Bound<Template> _paragraph{this, "paragraph"};
    Bound<Node> _loading{this, "loading"};
    Bound<Node> _failure{this, "failure"};
    Bound<Button> _browserButton{this, "browserButton"};
};
VEXO_COMPONENT(PlatformWebView)

class PlatformSupport final : public PlatformScreen<bool> {
public:
    void Show(const std::string& pagesUrl) {
        // The page's name is appended as it is, so `pagesUrl` must bring its own closing slash.
        // The help page opens above this screen, which stays open beneath it.
        for (const auto& [page, button] : *_topics)
            button.OnClick([url = pagesUrl + page] { ShowPage(url).Forget(); });
        // Deletion takes two steps: this button only reveals the question, the keep button takes
        // it back, and the confirming one alone closes the screen with true.
        _deleteButton->OnClick([this] { GetNode().Set("isConfirming", true); });
        _keepButton->OnClick([this] { GetNode().Set("isConfirming", false); });
        _confirmDeleteButton->OnClick([this] { Close(true); });
    }

private:
    /// By the name of the page that they open.
    Bound<std::map<std::string, Button>> _topics{this, "topics"};
    Bound<Button> _deleteButton{this, "deleteButton"};
    Bound<Button> _keepButton{this, "keepButton"};
    Bound<Button> _confirmDeleteButton{this, "confirmDeleteButton"};
};
VEXO_COMPONENT(PlatformSupport)

} // namespace

// Not a coroutine: the screen is open and filled by the time this returns, and the task stands
// only for the answer.
Task<AccountChoice> ChooseAccount(std::vector<Member> members, ChooserPurpose purpose, std::int64_t lastSerial) {
    const auto chooser = Open<PlatformAccountChooser>("PlatformAccountChooser");
    chooser->Show(members, purpose, lastSerial);
    return chooser->Closed();
}

Task<bool> ConfirmPayment(KVPMoxBillingProduct product) {
    const auto sheet = Open<PlatformPaymentSheet>("PlatformPaymentSheet");
    sheet->Show(product);
    return sheet->Closed();
}

Task<bool> ShowPromotion(Promotion promotion) {
    const auto screen = Open<PlatformPromotion>("PlatformPromotion");
    screen->Show(promotion);
    return screen->Closed();
}

Task<> ShowPage(std::string url, std::optional<std::string> title) {
    const auto view = Open<PlatformWebView>("PlatformWebView");
    // Loading is not awaited, so the view can be closed, and this task can end, before the page
    // has arrived.
    view->Load(std::move(url), std::move(title)).Forget();
    co_await view->Closed();
}

Task<bool> ShowSupport(std::string pagesUrl) {
    const auto support = Open<PlatformSupport>("PlatformSupport");
    support->Show(pagesUrl);
    // True only reports the confirmed wish; the deletion itself is up to the caller.
    return support->Closed();
}

} // namespace VEXO::Sdk::PlatformScreens
