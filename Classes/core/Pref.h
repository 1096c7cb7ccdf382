#pragma once

#include <concepts>
#include <string>

/// Every preference the game keeps, as a typed key named like the stored one:
///
///     if (pref::isSound.get()) ...
///     const Deed deed;
///     pref::tutorial1.set(true);
///
/// A key never written reads as 0, false or "". Times are date-time strings (see `Common`). Every change is
/// made inside a `Deed`, which saves it. A key marked [UserInfo], [BattleInfo] or [Param] is changed only
/// inside a `GuardedWrite` of that copy; any other change is undone at the next check.
namespace vexhold::pref {

template <class T>
struct Key {
    const char* name;

    T get() const;
    void set(const T& value) const;
    /// Adds without ever overflowing, and returns the new value.
    int add(int amount) const requires std::same_as<T, int>;
};

using Int = Key<int>;
using Bool = Key<bool>;
using Text = Key<std::string>;

/// The most gold the player can hold.
inline constexpr int kMaxPoint = 9'999'999;

// The player and the account
inline constexpr Int uid{"uid"};                      ///< [UserInfo] user number; 0 until registration
inline constexpr Text checkkey{"checkkey"};           ///< issued by the server, sent with every request
inline constexpr Text uname{"uname"};                 ///< the player's name
inline constexpr Text subname{"subname"};             ///< title of the notoriety level
inline constexpr Text user_uuid{"user_uuid"};         ///< device identifier
inline constexpr Int uidsend{"uidsend"};              ///< the user number last reported to analytics
inline constexpr Int version_key{"version_key"};      ///< data version of this installation
inline constexpr Int version_check{"version_check"};  ///< data version for which the upgrade last ran
inline constexpr Text recover_time{"recover_time"};   ///< last data repair
inline constexpr Bool isSound{"isSound"};
inline constexpr Bool isHPView{"isHPView"};  ///< units show their hit-point meters
inline constexpr Bool isPush{"isPush"};
inline constexpr Bool isReview{"isReview"};     ///< the player has seen the store's review page
inline constexpr Int reviewcnt{"reviewcnt"};    ///< castle visits towards the review prompt
inline constexpr Int adinfo{"adinfo"};          ///< the server's banner code
inline constexpr Int adMoveinfo{"adMoveinfo"};  ///< the server's choice of video network
inline constexpr Bool adcolony{"adcolony"};     ///< the host has a rewarded video ready
inline constexpr Bool isGameService{"isGameService"};
inline constexpr Text battleuname{"battleuname"};
inline constexpr Text randomA{"randomA"};  ///< the user-info integrity copy
inline constexpr Text randomB{"randomB"};  ///< the battle-info integrity copy
inline constexpr Text randomC{"randomC"};  ///< the parameter integrity copy
inline constexpr Int deedno{"deedno"};  ///< the last deed of both stores that this file holds (core/Deed.h)

// The downloaded pictures
inline constexpr Text download_folder{"download_folder"};  ///< "hd" or "sd": the height they were fetched for

// A save that is arriving from another device
inline constexpr Int migration_import{"migration_import"};  ///< which downloads are being imported, or 0
inline constexpr Text migration_id{"migration_id"};  ///< its player's ID, until the server confirms the move
inline constexpr Text migration_uuid{"migration_uuid"};  ///< the device identifier reported for it

// Progress, economy and the castle
inline constexpr Int point{"point"};                ///< [UserInfo] gold
inline constexpr Int exp{"exp"};                    ///< [UserInfo] experience
inline constexpr Int flagitious{"flagitious"};      ///< [UserInfo] notoriety level, 1 to 100
inline constexpr Bool isMax{"isMax"};               ///< [Param] the highest notoriety has been reached once
inline constexpr Int kingno{"kingno"};              ///< [UserInfo] the costume worn
inline constexpr Int maxfloor{"maxfloor"};          ///< [UserInfo] floors of the castle
inline constexpr Int monsbox{"monsbox"};            ///< [UserInfo] room for monsters
inline constexpr Int trapbox{"trapbox"};            ///< [UserInfo] room for traps
inline constexpr Bool extend1{"extend1"};           ///< first placement extension bought
inline constexpr Bool extend2{"extend2"};           ///< second placement extension bought
inline constexpr Int rticket{"rticket"};            ///< [UserInfo] lottery tickets
inline constexpr Int recruitcnt{"recruitcnt"};      ///< lottery draws made
inline constexpr Int monssorttype{"monssorttype"};  ///< order of the monster strip: a `MonsSort` plus 1
inline constexpr Int delcnt{"delcnt"};              ///< [Param] heroes beaten at the castle
inline constexpr Int losecnt{"losecnt"};            ///< [Param] deaths of the king
inline constexpr Int firecnt{"firecnt"};            ///< monsters dismissed
inline constexpr Bool isFirstTrap{"isFirstTrap"};   ///< a hero has met a trap
inline constexpr Bool mons98{"mons98"};             ///< monster 98 has been given
inline constexpr Bool mons99{"mons99"};             ///< [Param] the advisor has been given
inline constexpr Text login_time{"login_time"};     ///< the castle's last settlement
inline constexpr Int logincnt{"logincnt"};
inline constexpr Int logincntsend{"logincntsend"};  ///< 1 once the login count was reported
inline constexpr Int battlelistno{"battlelistno"};  ///< away-battle record waiting to be settled, or 0
inline constexpr Int battleresult{"battleresult"};

// End times of the timed effects, which are active while `Common::isAhead`
inline constexpr Text deadtime{"deadtime"};          ///< [Param] the king is dead
inline constexpr Text gossiptime{"gossiptime"};      ///< [Param] shop item 5
inline constexpr Text gossiptime2{"gossiptime2"};    ///< [Param] shop item 9
inline constexpr Text snsfire1time{"snsfire1time"};  ///< first effect earned by sharing
inline constexpr Text snsfire2time{"snsfire2time"};  ///< second effect earned by sharing

// The charm story
inline constexpr Int isMode{"isMode"};         ///< [Param] 1 while the story runs
inline constexpr Int motestart{"motestart"};   ///< [Param] experience when it began
inline constexpr Int motenum{"motenum"};       ///< [UserInfo] completed cycles
inline constexpr Int motelevel{"motelevel"};   ///< [UserInfo] charm level, 0 to 10
inline constexpr Text motesname{"motesname"};  ///< title of the charm level
inline constexpr Bool moteconte{"moteconte"};

// Raids and events
inline constexpr Int deposit{"deposit"};           ///< battle fee set aside, charged when the battle starts
inline constexpr Text battlelogin{"battlelogin"};  ///< [Param] the day's free battle was used
inline constexpr Text battletime{"battletime"};    ///< end of the running battle or hunt
inline constexpr Text aggression_time{"aggression_time"};  ///< last accepted upload of attack records
inline constexpr Int battlelosecnt{"battlelosecnt"};  ///< castles that lost to the player: the player's wins
inline constexpr Int battlewincnt{"battlewincnt"};    ///< castles that held: the player's losses
inline constexpr Int stockpoint{
    "stockpoint"};                           ///< [BattleInfo] gold won on raids, until the castle pays it out
inline constexpr Int stockexp{"stockexp"};   ///< [BattleInfo] experience won on raids, likewise
inline constexpr Bool isHunt{"isHunt"};      ///< the stock holds a hunt's result
inline constexpr Bool isBattle{"isBattle"};  ///< the stock holds a battle's result
inline constexpr Int battlepoint{"battlepoint"};  ///< [BattleInfo]
inline constexpr Int battleexp{"battleexp"};      ///< [BattleInfo]
inline constexpr Int battlehold{"battlehold"};    ///< [BattleInfo]
inline constexpr Int snspush{"snspush"};     ///< hunt bonus: 0 none, 1 from a share, 3 from a video, 2 used
inline constexpr Text sns_time{"sns_time"};  ///< last share from the attack menu
inline constexpr Text movie_time{"movie_time"};  ///< last request for a rewarded video
inline constexpr Text kamcordvideoID{"kamcordvideoID"};
inline constexpr Int king17check{"king17check"};  ///< progress towards costume 17
inline constexpr Int king18check{"king18check"};  ///< progress towards costume 18
inline constexpr Int eventno{"eventno"};          ///< the running event, or 0
inline constexpr Text eventStartDate{"eventStartDate"};
inline constexpr Text eventEndDate{"eventEndDate"};
inline constexpr Int eventresult1{"eventresult1"};   ///< wins in the event
inline constexpr Int eventresult2{"eventresult2"};   ///< losses in the event
inline constexpr Text eventresult3{"eventresult3"};  ///< reward: "" none, "1" due, "2" shown
inline constexpr const char* kRewardDue = "1";

// Hidden and rare costumes that have been won
inline constexpr Bool king11{"king11"};
inline constexpr Bool king12{"king12"};
inline constexpr Bool king13{"king13"};
inline constexpr Bool king14{"king14"};
inline constexpr Bool king15{"king15"};
inline constexpr Bool king16{"king16"};
inline constexpr Bool king17{"king17"};
inline constexpr Bool king18{"king18"};
inline constexpr Bool king19{"king19"};
inline constexpr Bool king20{"king20"};
inline constexpr Bool king21{"king21"};
inline constexpr Bool king22{"king22"};
inline constexpr Bool king23{"king23"};

// Tutorials that have been shown
inline constexpr Bool tutorial1{"tutorial1"};
inline constexpr Bool tutorial2{"tutorial2"};
inline constexpr Bool tutorial3{"tutorial3"};
inline constexpr Bool tutorial4{"tutorial4"};
inline constexpr Bool tutorial5{"tutorial5"};
inline constexpr Bool tutorialdead{"tutorialdead"};
inline constexpr Bool tutorialroom{"tutorialroom"};
inline constexpr Bool tutorialmote{"tutorialmote"};
inline constexpr Bool tutorialhammer{"tutorialhammer"};
inline constexpr Bool tutorialtrap{"tutorialtrap"};
inline constexpr Bool tutorialhunt{"tutorialhunt"};
inline constexpr Bool tutorialhunt2{"tutorialhunt2"};
inline constexpr Bool tutorialbattle{"tutorialbattle"};
inline constexpr Bool tutorialbattle2{"tutorialbattle2"};
inline constexpr Bool tutorialworldbattle{"tutorialworldbattle"};

}  // namespace vexhold::pref
