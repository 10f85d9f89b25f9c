#include "Server/CommonRecords.h"

namespace VEXO::Server {

VEXO_RECORD(StandardRewardItem, Key("itemcode", &StandardRewardItem::Itemcode),
            Key("count", &StandardRewardItem::Count), Key("expand", &StandardRewardItem::Expand))

VEXO_RECORD(DynamicRewardItem, Key("itemcode", &DynamicRewardItem::Itemcode), Key("count", &DynamicRewardItem::Count),
            Key("expand", &DynamicRewardItem::Expand), Key("weight", &DynamicRewardItem::Weight))

VEXO_RECORD(EmptyRequest)

} // namespace VEXO::Server
