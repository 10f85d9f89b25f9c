#pragma once

#include "Server/ItemRecords.h"
#include "sandbox/Server/Backend.h"

/// Kit cards, crest cards and locker-room themes. What one gives is the account's, for a time or for good; one that
/// the account owns for good already is paid out in BP.
namespace VEXO::Sandbox::LockerRoom {

/// Opens `count` of the item: the change of the look as it was before and after, and the BP paid out. The changed
/// lists and the balance are sent with it.
Server::ItemUseResult_LockerRoom Open(Backend& host, Account& account, ResourceList& list, std::int64_t itemCode,
                                      std::int64_t count);

/// The record as the wire has it; a look that the account did not own before is a null.
Json ToWire(const Server::ItemUseResult_LockerRoom& change);

} // namespace VEXO::Sandbox::LockerRoom
