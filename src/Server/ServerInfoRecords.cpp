/*
 * Maps the JSON of the service addresses, log thresholds, CDN documents and client version check
 * onto their structs. The nested sections of ServerCommonInfoResponse have tables of their own,
 * which the response's table joins under keys such as "push" and "cdn"; MobileAddresses holds
 * StoreAddresses in the same way. Two replies use VEXO_DERIVED_RECORD with BaseResponse and list
 * just the members they add. The rest, among them ClientVersionResponse with its own "code",
 * "result" and "reason", are plain records and list whatever they carry. Key spelling follows no
 * single style, so take it from the JSON rather than from the member name.
 */
#include "Server/ServerInfoRecords.h"

namespace VEXO::Server {

// In {"build":{"version":"1.2","lang":["en","ko"]}}, "build" picks BuildInfo through the
// response's table, and this table then matches "1.2" to Version and the two strings to Lang. The
// other sections work alike, though key and member names can part ways: "sentry" leads to
// CrashReportInfo. "esports" is text here, not a flag. Ports are optional integers, so an unset
// port can be told from port 0, whereas UdpPacketSize and the four log settings are plain integers
// that start at 0, where 0 can also mean that nothing was set.
VEXO_RECORD(ServerCommonInfoResponse::Build, Key("version", &Build::Version), Key("data", &Build::Data),
            Key("branch", &Build::Branch), Key("sha", &Build::Sha), Key("lang", &Build::Lang),
            Key("esports", &Build::ESports))

VEXO_RECORD(ServerCommonInfoResponse::Push, Key("address", &Push::Address), Key("port", &Push::Port),
            Key("protocol", &Push::Protocol))

VEXO_RECORD(ServerCommonInfoResponse::Cdn, Key("url", &Cdn::Url))

VEXO_RECORD(ServerCommonInfoResponse::CrashReport, Key("dsn", &CrashReport::Dsn), Key("ios_dsn", &CrashReport::IOSDsn),
            Key("android_dsn", &CrashReport::AndroidDsn))

VEXO_RECORD(ServerCommonInfoResponse::ClientLog, Key("ip", &ClientLog::Ip), Key("port", &ClientLog::Port),
            Key("protocol", &ClientLog::Protocol))

VEXO_RECORD(ServerCommonInfoResponse::Dumptruck, Key("ip", &Dumptruck::Ip), Key("port", &Dumptruck::Port))

VEXO_RECORD(ServerCommonInfoResponse::StaticData, Key("url", &StaticData::Url))

VEXO_RECORD(ServerCommonInfoResponse::Relay, Key("udp_packet_size", &Relay::UdpPacketSize))

VEXO_RECORD(ServerCommonInfoResponse::RelayDiscovery, Key("url", &RelayDiscovery::Url))

VEXO_RECORD(ServerCommonInfoResponse::DriveService, Key("protocol", &DriveService::Protocol),
            Key("address", &DriveService::Address), Key("port", &DriveService::Port),
            Key("internal_location", &DriveService::InternalLocation))

VEXO_RECORD(ServerCommonInfoResponse::Publisher, Key("h5_redirect", &Publisher::H5Redirect))

VEXO_DERIVED_RECORD(ServerCommonInfoResponse, BaseResponse, Key("build", &ServerCommonInfoResponse::BuildInfo),
                    Key("push", &ServerCommonInfoResponse::PushInfo), Key("cdn", &ServerCommonInfoResponse::CdnInfo),
                    Key("sentry", &ServerCommonInfoResponse::CrashReportInfo),
                    Key("clientlog", &ServerCommonInfoResponse::ClientLogInfo),
                    Key("dumptruck", &ServerCommonInfoResponse::DumptruckInfo),
                    Key("staticdata", &ServerCommonInfoResponse::StaticDataInfo),
                    Key("relay", &ServerCommonInfoResponse::RelayInfo),
                    Key("relay_discovery", &ServerCommonInfoResponse::RelayDiscoveryInfo),
                    Key("client_ip", &ServerCommonInfoResponse::ClientIp),
                    Key("drive_service", &ServerCommonInfoResponse::DriveServiceInfo),
                    Key("publisher", &ServerCommonInfoResponse::PublisherInfo))

VEXO_DERIVED_RECORD(ServerInfoLogConfigResponse, BaseResponse,
                    Key("connectDelaySec", &ServerInfoLogConfigResponse::ConnectDelaySec),
                    Key("bufferRunCount", &ServerInfoLogConfigResponse::BufferRunCount),
                    Key("reconnectDelaySec", &ServerInfoLogConfigResponse::ReconnectDelaySec),
                    Key("commandDelaySec", &ServerInfoLogConfigResponse::CommandDelaySec))

VEXO_RECORD(ReviewServerResponse, Key("reviewserver", &ReviewServerResponse::ReviewServer))

VEXO_RECORD(CdnManifestResponse, Key("changeNumber", &CdnManifestResponse::ChangeNumber),
            Key("externalAssets", &CdnManifestResponse::ExternalAssets))

VEXO_RECORD(StoreAddresses, Key("dorvane_cn", &StoreAddresses::dorvane_cn),
            Key("kalvor_kr", &StoreAddresses::kalvor_kr), Key("onestore_kr", &StoreAddresses::onestore_kr),
            Key("selmir_th", &StoreAddresses::selmir_th), Key("selmir_vn", &StoreAddresses::selmir_vn),
            Key("apple_cn", &StoreAddresses::apple_cn), Key("apple_kr", &StoreAddresses::apple_kr),
            Key("apple_vn", &StoreAddresses::apple_vn), Key("apple_th", &StoreAddresses::apple_th))

VEXO_RECORD(MobileAddresses, Key("store_address", &MobileAddresses::StoreAddresses))

VEXO_RECORD(ClientVersionResponse, Key("cli_version", &ClientVersionResponse::CliVersion),
            Key("mobile_addresses", &ClientVersionResponse::MobileAddresses),
            Key("minimumVersion", &ClientVersionResponse::MinimumVersion),
            Key("result", &ClientVersionResponse::Result), Key("reason", &ClientVersionResponse::Reason),
            Key("code", &ClientVersionResponse::Code), Key("hash", &ClientVersionResponse::Hash))

} // namespace VEXO::Server
