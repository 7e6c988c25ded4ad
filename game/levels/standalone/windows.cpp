/*
 * Plays the reactions to three items, two of them as chains of timed steps. Each step swaps the
 * shown objects and starts the next walk or delay. A chain locks the level at its start and ends
 * either in unlock, when the player wins, or in GameOver. Which objects are shown at the start
 * picks the branch.
 */
#include "game/levels/standalone/windows.h"

#include "engine/core/game_object.h"
#include "engine/ui/frame_animation.h"

namespace game {
namespace {

constexpr float kWalkSeconds = 2;

}  // namespace

void Windows::PlayAction() {
    ConstainIdOnce(140, &Windows::showMi);
    ConstainIdOnce(141, &Windows::ShowSeTu);
    ConstainIdOnce(146, &Windows::ShowPi);
}

// Its own flag: a cast member inside a hidden group still counts as shown.
bool Windows::isShown(const char* name) const {
    return SceneTarget(name).get().activeSelf();
}

ScriptTween Windows::walkTo(const char* walker, const char* to) {
    return moveWorldX(walker, SceneTarget(to).get().worldPosition().x, kWalkSeconds);
}

void Windows::showMi() {
    OpenObj({"Mi", "Mi2"});
}

void Windows::ShowSeTu() {
    OpenObj("SeTu2");
    // Noted before the walk, because firstWalkStep chooses the branch only when the first leg is
    // over.
    honeyWasDown = isShown("Mi");
    const bool glassesOn = isShown("YanJing");
    lock();
    if (glassesOn) {
        CloseObj({"YanJing", "Boss"});
        OpenObj("BossJing");
        startRoutine(Delety(1, step(&Windows::eyeStep)));
        return;
    }
    CloseObj("Boss");
    OpenObj("BossWalk");
    walkTo("BossWalk", "BossWalk2").then(&Windows::firstWalkStep);
}

void Windows::eyeStep() {
    CloseObj("BossJing");
    OpenObj("BossJingXue");
    CloseObj("Player");
    OpenObj("PlayerGui");
    GameOver("没过来");
}

void Windows::firstWalkStep() {
    CloseObj("BossWalk");
    OpenObj("BossWalk2");
    // Both branches walk to the same spot and differ only in what follows. With honey the boss
    // stops after two walks, 2 + 2 = 4 s; without it he makes four, 8 s in all, plus the pause
    // before he turns.
    walkTo("BossWalk2", "BossNian").then(honeyWasDown ? &Windows::stuckStep : &Windows::backStep);
}

void Windows::stuckStep() {
    CloseObj("BossWalk2");
    OpenObj("BossNian");
    CloseObj("Player");
    OpenObj("PlayerWin");
    // Gives back the lock taken in ShowSeTu, as this outcome calls no GameOver.
    unlock();
}

void Windows::backStep() {
    startRoutine(Delety(1, step(&Windows::turnStep)));
}

void Windows::turnStep() {
    SceneTarget("BossWalk2").get().setWorldEulerAngles({0, 0, 0});
    // The first walk left "BossWalk" at the x where "BossWalk2" started, so walking to it retraces
    // the second leg.
    walkTo("BossWalk2", "BossWalk").then(&Windows::returnStep);
}

void Windows::returnStep() {
    CloseObj("BossWalk2");
    OpenObj("BossWalk");
    walkTo("BossWalk", "Boss").then(&Windows::lastStep);
}

void Windows::lastStep() {
    CloseObj("BossWalk");
    OpenObj("Boss");
    CloseObj("Player");
    OpenObj("PlayerGui");
    GameOver("没黏住");
}

void Windows::ShowPi() {
    // Held through either outcome: heroStep unlocks, missStep ends the game.
    lock();
    OpenObj("Pi2");
    if (isShown("BossChaoRen")) {
        // The hero step is on its way first, so a boss without his animation still frees
        // the level.
        startRoutine(Delety(1, step(&Windows::heroStep)));
        effect(SoundType::ChaoRen);
        auto* animation = SceneTarget("BossChaoRen").get().getComponent<engine::FrameAnimation>();
        if (!animation) throw engine::DataError("\"BossChaoRen\" has no frame animation");
        animation->setEnabled(true);
        return;
    }
    startRoutine(Delety(2, step(&Windows::missStep)));
}

void Windows::heroStep() {
    CloseObj("Player");
    OpenObj("PlayerWin");
    unlock();
}

void Windows::missStep() {
    CloseObj({"Pi2", "Player"});
    OpenObj("PlayerGui");
    GameOver("没变超人");
}

}  // namespace game
