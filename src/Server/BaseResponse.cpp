#include "Server/BaseResponse.h"

#include "Engine/Base/Strings.h"

namespace VEXO::Server {

namespace {

struct ErrorCodeConverter {
    static constexpr std::string_view Separator = "_";

    static std::optional<BaseResponseErrorCode> Read(const Json& json) {
        if (json.IsInteger())
            return BaseResponseErrorCode{json.AsInt()};
        if (!json.IsString())
            return std::nullopt;

        const auto parts = Strings::Split(json.AsString(), Separator);
        BaseResponseErrorCode code{Strings::ParseInt(parts.at(0))};
        if (parts.size() > 1)
            code.ThirdPartyCode.emplace(parts.begin() + 1, parts.end());
        return code;
    }

    /// The client never sends an envelope, so nothing needs this; it writes the form that `Read` takes back, so that a
    /// reply copied through JSON (a test's, or the local server's) keeps its code rather than failing the copy.
    static Json Write(const std::optional<BaseResponseErrorCode>& code) {
        if (!code)
            return {};
        if (!code->ThirdPartyCode)
            return code->Code;
        return std::to_string(code->Code).append(Separator) + Strings::Join(*code->ThirdPartyCode, Separator);
    }
};

} // namespace

int BaseResponse::Code() const {
    return CodeInternal ? CodeInternal->Code : 0;
}

std::vector<std::string> BaseResponse::ThirdPartyCode() const {
    if (ThirdPartyCodeInternal)
        return *ThirdPartyCodeInternal;
    if (CodeInternal && CodeInternal->ThirdPartyCode)
        return *CodeInternal->ThirdPartyCode;
    return {};
}

VEXO_RECORD(BaseResponse, Key("result", &BaseResponse::Result), Key("reason", &BaseResponse::Reason),
            Key("extra", &BaseResponse::Extra), Key("message", &BaseResponse::Message),
            Key("code", &BaseResponse::CodeInternal, ErrorCodeConverter{}),
            Key("thirdPartyCode", &BaseResponse::ThirdPartyCodeInternal), Key("hash", &BaseResponse::Hash),
            Key("timestamp", &BaseResponse::Timestamp), Key("needLPUpdate", &BaseResponse::NeedLpUpdate))

VEXO_DERIVED_RECORD(ExtendedBaseResponse, BaseResponse, Key("resources", &ExtendedBaseResponse::Resources))

VEXO_RECORD(ExtendedBaseResponse::GenericResource, Key("resource", &GenericResource::Resource),
            Key("path", &GenericResource::Path), Key("store", &GenericResource::Store),
            Key("body", &GenericResource::Body), Key("delta", &GenericResource::IsDelta))

} // namespace VEXO::Server
