/*
 * Both functions call the state's function members, so a source replaced there takes effect here.
 */
#include "tormida/startup/SystemNames.h"

#include "tormida/startup/TormidaState.h"

namespace startup {

QString GetComputerNameText(const TormidaState& state)
{
    return state.computerName();
}

QString GetUserNameText(const TormidaState& state)
{
    return state.loginName();
}

}  // namespace startup
