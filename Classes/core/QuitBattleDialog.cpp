/*
 * Plays the refusal sound and hangs a framed question on the bar, moving both handlers into the
 * popup, which runs the caller's choice for yes or no.
 */
#include "core/QuitBattleDialog.h"

#include "core/Common.h"
#include "core/ui/Popup.h"

namespace vexhold {

void askToQuitBattle(engine::Node& bar, engine::Point at, ui::Handler yes, ui::Handler no) {
    Common::soundData(Sound::Refused);
    const auto popup = ui::Popup::framed(Frame::A, bar, {.at = at, .tag = kQuitDialogTag});
    popup.text("注意", ui::bold(18, {200, 200, 40}), {0, 60});
    popup.text("戰鬥中退出遊戲\n戰鬥結果將不會顯示", ui::regular(16, kInk), {0, 20});
    popup.text("結束當前遊戲嗎？", ui::bold(16, kInk), {0, -30});
    popup.yesNo({0, -60}, std::move(yes), std::move(no));
}

}  // namespace vexhold
