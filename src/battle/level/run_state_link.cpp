// Connects the battle data hub to the run state it reads when it wakes, so a battle scene can start.
#include "foundation/data/general_data.hpp"
#include "foundation/state/static_variable.hpp"

namespace sw {
namespace {

GeneralData::RunState ReadRunState() {
  GeneralData::RunState state;
  state.playMode = static_cast<int>(StaticVariable::playmode());
  state.selectedLevel = StaticVariable::Selected_Level;
  state.pvpLevel = StaticVariable::LVL_PVP;
  return state;
}

// Unless another reader was installed first.
const bool kConnected = [] {
  if (!GeneralData::readRunState) GeneralData::readRunState = &ReadRunState;
  return true;
}();

}  // namespace
}  // namespace sw
