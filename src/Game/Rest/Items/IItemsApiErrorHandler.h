#pragma once

#include "Game/Rest/Api.h"

namespace VEXO::Game {

/// Shows the notices for a refused use of items. True keeps the error from the central handler.
class IItemsApiErrorHandler : public Core::IService {
public:
    virtual bool TryInterceptItemUseError(const ApiError& error) = 0;
    virtual bool TryInterceptItemMultiUseError(const ApiError& error) = 0;
};

} // namespace VEXO::Game
