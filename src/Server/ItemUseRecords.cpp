#include "Server/ItemUseRecords.h"

namespace VEXO::Server {

VEXO_DERIVED_RECORD(PlayerPackUseResponse, ExtendedBaseResponse,
                    Key("needLPUpdate", &PlayerPackUseResponse::NeedLPUpdate))

} // namespace VEXO::Server
