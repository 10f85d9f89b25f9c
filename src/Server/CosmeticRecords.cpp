#include "Server/CosmeticRecords.h"

namespace VEXO::Server {

VEXO_RECORD(Crest, Key("_id", &Crest::Id), Key("accountid", &Crest::Accountid), Key("code", &Crest::Code),
            Key("created_at", &Crest::CreatedAt), Key("expire_at", &Crest::ExpireAt),
            Key("updated_at", &Crest::UpdatedAt), Key("is_new", &Crest::IsNew), Key("is_new_icon", &Crest::IsNewIcon))

VEXO_RECORD(Jersey, Key("_id", &Jersey::Id), Key("accountid", &Jersey::Accountid), Key("code", &Jersey::Code),
            Key("created_at", &Jersey::CreatedAt), Key("expire_at", &Jersey::ExpireAt),
            Key("updated_at", &Jersey::UpdatedAt), Key("is_new", &Jersey::IsNew))

VEXO_RECORD(CrestSaveRequest, Key("crestcode", &CrestSaveRequest::CrestId))

VEXO_RECORD(JerseysSaveRequest, Key("home", &JerseysSaveRequest::Home), Key("away", &JerseysSaveRequest::Away),
            Key("third", &JerseysSaveRequest::Third))

} // namespace VEXO::Server
