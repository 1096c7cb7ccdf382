/*
 * Looks up a path in a fixed table of texts and wraps the match in one HTML frame shared by all
 * pages.
 */
#include "server/Pages.h"

#include <fmt/core.h>

#include <algorithm>

namespace vexhold::server {
namespace {

// The views point at string literals, which live as long as the program.
struct Page {
    std::string_view path;
    std::string_view title;
    std::string_view text;
};

// The 7 and 30 days told in the migration manual repeat constants of Migration.cpp and must change
// with them. The frame opens the first paragraph, so a text marks only the later ones.
constexpr Page kPages[] = {
    {"/vexhold_api/support.php", "客服支援",
     "遇到問題時，請先在標題畫面修復資料。<p>仍無法解決時，請將[其他]→[設定]中的玩家ID告知伺服器的管理者。"},
    {"/vexhold_api/rule.php", "使用規約",
     "請勿使用令人不快的暱稱，也請勿竄改遊戲資料。<p>您的暱稱、惡名等級與城堡配置會顯示給其他玩家。"},
    {"/vexhold_api/credit.php", "製作名單", "程式、美術、音樂與文字：Vexhold 製作團隊。<p>感謝您的遊玩！"},
    {"/vexhold_api/tarvostore.php", "推薦商店", "目前沒有推薦的商品。"},
    {"/vexhold_api/migration_manual.html", "資料轉移說明",
     "1. 在舊手機的[其他]→[設定]中記下玩家ID。<p>2. 在舊手機登錄資料轉移，並設定8至16個英數字的密碼。"
     "<p>3. 於30天之內，在新手機的[資料轉移]中輸入ID與密碼。"
     "<p>登錄後7天之內、轉移後30天之內無法再次登錄。轉移完成後，舊手機將無法繼續遊戲。"},
    {"/vexhold_api/event1/eventdetail.php", "活動詳情",
     "在活動期間內擊敗其他魔王吧！<p>達成10勝、50勝或100勝，即可在活動結束後獲得限定的魔王服裝。"},
    {"/vexhold_api/event1/eventend.php", "活動已結束",
     "感謝您的參加！<p>達成10勝以上的玩家，請在14天之內開啟進攻選單領取獎勵。"},
    {"/pages/store", "Vexhold", "深淵之主的逆襲！？塔樓爭奪戰<p>最新版本請向伺服器的管理者索取。"},
    {"/pages/developer", "開發者", "Vexhold 由 Vexhold 製作團隊開發。<p>目前沒有其他作品。"},
};

}  // namespace

std::optional<std::string> webPage(std::string_view path) {
    const auto page = std::ranges::find(kPages, path, &Page::path);
    if (page == std::end(kPages)) return std::nullopt;
    // Title and text go in unescaped, which lets the texts carry their own tags; a literal "&" or
    // "<" must be written as an entity.
    return fmt::format(
        "<!DOCTYPE html>\n<html lang=\"zh-Hant\">\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width\">\n"
        "<title>{0}</title>\n<h1>{0}</h1>\n<p>{1}\n</html>\n",
        page->title, page->text);
}

}  // namespace vexhold::server
