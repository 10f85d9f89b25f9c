#pragma once

#include "Engine/Json/Record.h"

namespace VEXO::Server {

/// The "code" of a refusal: a number, or a text such as "30000123_E1" that also carries a partner's codes.
struct BaseResponseErrorCode {
    int Code = 0;
    std::optional<std::vector<std::string>> ThirdPartyCode;
};

/// The envelope of every reply. When `Result` is false the other members say why.
struct BaseResponse {
    bool Result = false;
    std::string Reason;
    Json Extra;
    std::optional<std::string> Message;
    std::optional<BaseResponseErrorCode> CodeInternal;
    std::optional<std::vector<std::string>> ThirdPartyCodeInternal;
    /// Traces the error in the server's logs.
    std::int64_t Hash = 0;
    /// The server's clock, in milliseconds since 1970; 0 when it was not sent.
    std::int64_t Timestamp = 0;
    std::optional<bool> NeedLpUpdate;

    /// 0 when there is none.
    int Code() const;
    std::vector<std::string> ThirdPartyCode() const;

    static const Schema& Keys();
};

/// A reply with resource records, which `Core::ResourceSerializer` reads.
struct ExtendedBaseResponse : BaseResponse {
    /// The form of one of `Resources`.
    struct GenericResource {
        std::string Resource;
        /// Where the body applies. Without a path it is the whole value.
        std::optional<std::string> Path;
        bool Store = false;
        Json Body;
        bool IsDelta = false;

        static const Schema& Keys();
    };

    /// Empty when the reply has none: no reader tells an absent list from an empty one.
    std::vector<Json> Resources;

    static const Schema& Keys();
};

} // namespace VEXO::Server
