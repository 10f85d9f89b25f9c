#pragma once

#include "Sdk/JsonText.h"
#include "Sdk/MoxEnums.h"

#include <functional>

// What callers hand to the facade for start-up, billing, web pages and support. `ToString` is the JSON text form.
namespace VEXO::Sdk {

struct ZEOptions {
    enum class Switch { NOT_INITIALIZED = -1, DISABLED = 0, ENABLED = 1 };
    using GoogleSignInInsteadOfGcidLoginOption = Switch;
    using KalvorCIOption = Switch;

    std::vector<ZELoginType> defaultLoginTypeList;
    GoogleSignInInsteadOfGcidLoginOption googleSignInInsteadOfGcidLogin = Switch::NOT_INITIALIZED;
    KalvorCIOption useKalvorCI = Switch::NOT_INITIALIZED;

    void setGoogleSignInInsteadOfGcidLogin(bool enable) { googleSignInInsteadOfGcidLogin = SwitchedTo(enable); }
    bool isGoogleSignInInsteadOfGcidLogin() const { return googleSignInInsteadOfGcidLogin == Switch::ENABLED; }
    void SetUseKalvorCI(bool enabled) { useKalvorCI = SwitchedTo(enabled); }
    /// On until it is switched off.
    bool UseKalvorCI() const { return useKalvorCI != Switch::DISABLED; }
    std::string ToString() const;

private:
    static Switch SwitchedTo(bool isOn) { return isOn ? Switch::ENABLED : Switch::DISABLED; }
};

/// What the support pages are told about the game.
struct ZECSInfo : StringMap {
    using StringMap::StringMap;

    std::vector<std::string> questionInfos;
};

/// One purchase of one product.
class KVPPaymentInfo {
public:
    explicit KVPPaymentInfo(std::string productId) : ProductId(std::move(productId)) {}

    std::string ProductId;
    std::optional<StringMap> Meta;
    std::optional<StringMap> ServicePayload;
    std::optional<std::string> ItemId;
    std::optional<std::string> CharacterId;
    /// Not in the text form.
    std::string InflowPath;

    int Quantity() const { return _quantity; }
    /// Once the caller has fixed the quantity, the user is not asked for it.
    void SetQuantity(int quantity);
    std::string ToString() const;

private:
    int _quantity = 1;
    bool _quantityDialogFlag = true;
};

struct KVPPaymentProduct {
    std::string productId;
    int quantity = 1;

    std::string ToString() const;
};

/// One purchase of several products.
class KVPPaymentInfoV2 {
public:
    explicit KVPPaymentInfoV2(std::vector<KVPPaymentProduct> products) : Products(std::move(products)) {}

    std::vector<KVPPaymentProduct> Products;
    std::optional<StringMap> Meta;
    std::optional<StringMap> ServicePayload;

    void NotUseQuantityDialog() { _quantityDialogFlag = false; }
    std::string ToString() const;

private:
    bool _quantityDialogFlag = true;
};

struct KVPRestoreInfo {
    std::optional<StringMap> ServicePayload;
    std::optional<StringMap> Meta;
    std::optional<std::string> CharacterId;

    std::string ToString() const;
};

/// Called when a page follows a link of an application's own scheme.
using SchemeHandler = std::function<void(const std::string& scheme, const std::string& data)>;

struct KVPSchemeAction {
    std::string scheme;
    SchemeHandler schemeAction;

    std::string ToString() const;
};

/// A page for the platform's web view.
struct KVPWebInfo {
    std::optional<std::string> Url;
    bool TitleBar = true;
    bool FullScreen = false;
    std::optional<std::string> Title;
    std::optional<std::string> PostData;
    bool EventWeb = false;
    std::optional<StringMap> Headers;
    std::vector<KVPSchemeAction> SchemeActions;
    std::optional<std::string> CompletionUrl;
    bool MemberSSO = false;

    /// These three are not in the text form.
    std::string CompletionURLRegex;
    double ZoomLevel = 100;
    bool UseProgressBar = true;

    void SetHeader(const std::string& key, std::string value);
    /// A scheme may have several actions; all of them run.
    void AddSchemeAction(std::string scheme, SchemeHandler schemeAction);
    std::string ToString() const;
};

struct KVPInset {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    std::string ToString() const;
};

/// The settings of an embedded web view.
struct KVPWebSettings {
    enum class Unit { None, Ratio, ScreenPixel };

    std::optional<KVPInset> Margins;
    std::string Tag = "DefaultWeb";
    bool UseProgressBar = true;
    Unit SizeUnit = Unit::ScreenPixel;

    std::string ToString() const;
};

/// A page for an embedded web view. Its three adders ignore an empty scheme or address.
struct KVPWebURLRequest {
    std::string URL;
    StringMap RequestHeader;
    OrderedMap<std::string, KVPSchemeAction> SchemeActions;
    std::vector<std::string> WebLinkURLs;
    std::vector<std::string> InAppWebLinkUrLs;

    /// A second action for one scheme is an `ArgumentError`.
    void SetSchemeAction(const std::string& scheme, SchemeHandler schemeAction);
    void AddWebLinkURL(std::string url);
    void AddInAppWebLinkURL(std::string url);
    std::string ToString() const;
};

} // namespace VEXO::Sdk
