#include "Sdk/Requests.h"

#include "Engine/Json/Record.h"

namespace VEXO::Sdk {

std::string ZEOptions::ToString() const {
    return Json{{"defaultLoginTypeList", defaultLoginTypeList},
                {"googleSignInInsteadOfGcidLogin", googleSignInInsteadOfGcidLogin},
                {"useKalvorCI", useKalvorCI}}
        .Dump();
}

void KVPPaymentInfo::SetQuantity(int quantity) {
    _quantity = quantity;
    _quantityDialogFlag = false;
}

std::string KVPPaymentInfo::ToString() const {
    return KVPJSONStringBuilder()
        .Append("productId", ProductId)
        .Append("itemId", ItemId)
        .Append("characterId", CharacterId)
        .Append("meta", Meta)
        .Append("servicePayload", ServicePayload)
        .Append("quantity", _quantity)
        .Append("quantityDialogFlag", _quantityDialogFlag)
        .ToString();
}

std::string KVPPaymentProduct::ToString() const {
    return KVPJSONStringBuilder().Append("productId", productId).Append("quantity", quantity).ToString();
}

std::string KVPPaymentInfoV2::ToString() const {
    return KVPJSONStringBuilder()
        .Append("products", Products)
        .Append("meta", Meta)
        .Append("servicePayload", ServicePayload)
        .Append("quantityDialogFlag", _quantityDialogFlag)
        .ToString();
}

std::string KVPRestoreInfo::ToString() const {
    return KVPJSONStringBuilder()
        .Append("servicePayload", ServicePayload)
        .Append("meta", Meta)
        .Append("characterId", CharacterId)
        .ToString();
}

std::string KVPSchemeAction::ToString() const {
    return KVPJSONStringBuilder().Append("scheme", scheme).ToString();
}

void KVPWebInfo::SetHeader(const std::string& key, std::string value) {
    if (!Headers)
        Headers.emplace();
    Headers->insert_or_assign(key, std::move(value));
}

void KVPWebInfo::AddSchemeAction(std::string scheme, SchemeHandler schemeAction) {
    SchemeActions.push_back({std::move(scheme), std::move(schemeAction)});
}

std::string KVPWebInfo::ToString() const {
    return KVPJSONStringBuilder()
        .Append("url", Url)
        .Append("titleBar", TitleBar)
        .Append("fullScreen", FullScreen)
        .Append("title", Title)
        .Append("postData", PostData)
        .Append("eventWeb", EventWeb)
        .Append("headers", Headers)
        .Append("completionUrl", CompletionUrl)
        .Append("memberSSO", MemberSSO)
        .AppendUnlessEmpty("schemeActions", SchemeActions)
        .ToString();
}

std::string KVPInset::ToString() const {
    return KVPJSONStringBuilder()
        .Append("left", Left)
        .Append("right", Right)
        .Append("top", Top)
        .Append("bottom", Bottom)
        .ToString();
}

std::string KVPWebSettings::ToString() const {
    return KVPJSONStringBuilder().Append("margins", Margins).AppendUnlessEmpty("tag", Tag).ToString();
}

void KVPWebURLRequest::SetSchemeAction(const std::string& scheme, SchemeHandler schemeAction) {
    if (scheme.empty())
        return;
    if (!SchemeActions.try_emplace(scheme, KVPSchemeAction{scheme, std::move(schemeAction)}).second)
        throw ArgumentError("The scheme '" + scheme + "' already has an action.");
}

void KVPWebURLRequest::AddWebLinkURL(std::string url) {
    if (!url.empty())
        WebLinkURLs.push_back(std::move(url));
}

void KVPWebURLRequest::AddInAppWebLinkURL(std::string url) {
    if (!url.empty())
        InAppWebLinkUrLs.push_back(std::move(url));
}

std::string KVPWebURLRequest::ToString() const {
    return KVPJSONStringBuilder()
        .AppendUnlessEmpty("url", URL)
        .AppendUnlessEmpty("requestHeader", RequestHeader)
        .AppendUnlessEmpty("schemeActions", SchemeActions)
        .AppendUnlessEmpty("webLinkURLs", WebLinkURLs)
        .AppendUnlessEmpty("inAppWebLinkURLs", InAppWebLinkUrLs)
        .ToString();
}

} // namespace VEXO::Sdk
