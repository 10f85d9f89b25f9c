/*
 * Checks that a reply's JSON survives being written and parsed again, then applies its resources
 * in order to values of several types, so that later records patch what earlier ones built. A
 * broken check aborts, which the fuzzer records as a crash, while input that is refused ends the
 * run normally.
 */
#include "Core/DataBroker/ResourceSerializer.h"
#include "Engine/Base/Console.h"
#include "Server/PlayerRecords.h"
#include "Server/TeamRecords.h"
#include "Server/TransferOrderRecords.h"

#include <cstdlib>

namespace {

using namespace VEXO;

/// A reply may be refused, but must not crash, change the value that it patches, or yield one that cannot be written.
template <class T>
void ApplyAll(const std::vector<Json>& records) {
    T value{};
    for (const Json& record : records) {
        // A copied Ref shares its object with the value, so a patch made in place would show in
        // this copy's text.
        const T before = value;
        const std::string textBefore = ToJson(before).Dump();
        try {
            value = Core::ResourceSerializer::DeserializeResource(value, record);
        } catch (const JsonError&) {
        } catch (const InvalidOperationError&) {
        }
        if (ToJson(before).Dump() != textBefore)
            std::abort();
    }
}

} // namespace

/// The input is the body of a reply.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Console::SetPrinting(false);
    const auto json = Json::TryParse({reinterpret_cast<const char*>(data), size});
    if (!json)
        return 0;
    const std::string text = json->Dump();
    // The comparison is between two written texts, as the input itself may differ in spacing.
    if (Json::Parse(text).Dump() != text)
        std::abort();

    std::vector<Json> records;
    try {
        records = FromJson<Server::ExtendedBaseResponse>(*json).Resources;
    } catch (const JsonError&) {
        return 0;
    }
    ApplyAll<std::vector<Ref<Server::Player>>>(records);
    ApplyAll<Ref<std::vector<Ref<Server::TeamSquadList>>>>(records);
    ApplyAll<std::vector<Ref<Server::TradeSellOrder>>>(records);
    ApplyAll<Ref<Server::Team>>(records);
    ApplyAll<OrderedMap<std::int64_t, std::vector<TimeSpan>>>(records);
    ApplyAll<Json>(records);
    return 0;
}
