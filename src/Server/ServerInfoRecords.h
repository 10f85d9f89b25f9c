#pragma once

#include "Engine/Json/Record.h"
#include "Server/BaseResponse.h"

namespace VEXO::Server {

/// Where the services beside the game server are to be found.
struct ServerCommonInfoResponse : BaseResponse {
    struct Build {
        std::string Version;
        std::string Data;
        std::string Branch;
        std::string Sha;
        std::vector<std::string> Lang;
        std::string ESports;
        static const Schema& Keys();
    };

    struct Push {
        std::string Address;
        std::optional<int> Port;
        /// The scheme, possibly with a trailing ":"; empty means "http".
        std::string Protocol;
        static const Schema& Keys();
    };

    struct Cdn {
        std::string Url;
        static const Schema& Keys();
    };

    struct CrashReport {
        std::string Dsn;
        std::string IOSDsn;
        std::string AndroidDsn;
        static const Schema& Keys();
    };

    struct ClientLog {
        std::string Ip;
        std::optional<int> Port;
        std::string Protocol;
        static const Schema& Keys();
    };

    struct Dumptruck {
        std::string Ip;
        std::optional<int> Port;
        static const Schema& Keys();
    };

    struct StaticData {
        std::string Url;
        static const Schema& Keys();
    };

    struct Relay {
        /// The relay link's receive buffer, in bytes.
        int UdpPacketSize = 0;
        static const Schema& Keys();
    };

    struct RelayDiscovery {
        std::string Url;
        static const Schema& Keys();
    };

    struct DriveService {
        std::string Protocol;
        std::string Address;
        std::optional<int> Port;
        std::string InternalLocation;
        static const Schema& Keys();
    };

    struct Publisher {
        std::string H5Redirect;
        static const Schema& Keys();
    };

    Ref<Build> BuildInfo;
    Ref<Push> PushInfo;
    Ref<Cdn> CdnInfo;
    Ref<CrashReport> CrashReportInfo;
    Ref<ClientLog> ClientLogInfo;
    Ref<Dumptruck> DumptruckInfo;
    Ref<StaticData> StaticDataInfo;
    Ref<Relay> RelayInfo;
    Ref<RelayDiscovery> RelayDiscoveryInfo;
    std::string ClientIp;
    Ref<DriveService> DriveServiceInfo;
    Ref<Publisher> PublisherInfo;
    static const Schema& Keys();
};

/// The thresholds above which a live match reports its performance.
struct ServerInfoLogConfigResponse : BaseResponse {
    int ConnectDelaySec = 0;
    int BufferRunCount = 0;
    int ReconnectDelaySec = 0;
    int CommandDelaySec = 0;
    static const Schema& Keys();
};

/// The CDN document that sends a build under store review to a server of its own.
struct ReviewServerResponse {
    std::string ReviewServer;
    static const Schema& Keys();
};

/// The list of what the CDN holds.
struct CdnManifestResponse {
    std::string ChangeNumber;
    /// Only the keys matter: they are the paths that exist.
    OrderedMap<std::string, std::string> ExternalAssets;
    static const Schema& Keys();
};

struct StoreAddresses {
    std::string dorvane_cn;
    std::string kalvor_kr;
    std::string onestore_kr;
    std::string selmir_th;
    std::string selmir_vn;
    std::string apple_cn;
    std::string apple_kr;
    std::string apple_vn;
    std::string apple_th;
    static const Schema& Keys();
};

struct MobileAddresses {
    Ref<Server::StoreAddresses> StoreAddresses;
    static const Schema& Keys();
};

/// It resembles the envelope but is none: its "code" is a plain number.
struct ClientVersionResponse {
    std::string CliVersion;
    Ref<Server::MobileAddresses> MobileAddresses;
    std::string MinimumVersion;
    /// False when this version is no longer supported.
    std::optional<bool> Result;
    std::string Reason;
    std::optional<int> Code;
    std::optional<std::int64_t> Hash;
    static const Schema& Keys();
};

} // namespace VEXO::Server
