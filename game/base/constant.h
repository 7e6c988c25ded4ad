#pragma once

namespace game {

// Key names of the saved state, scene names, language codes, tag names and the chapter count.
// The values are what the store holds: "ZQcurrentMaxLevel" has a lower-case "c" on purpose.
struct Constant {
    static constexpr const char* InteractionTag = "Interaction";
    static constexpr const char* NormalItem = "NormalItem";
    static constexpr const char* MergeItem = "MergeItem";
    static constexpr const char* First = "First";
    static constexpr const char* getAchievementNum = "GetAchievementNum";
    static constexpr const char* OpenPanel = "OpenPanel";
    static constexpr const char* StartPanel = "StartPanel";
    static constexpr const char* ChoicePanel = "ChoicePanel";
    // Level selection with the achievement gallery open on it (the story's last card asks).
    static constexpr const char* AchievementPanel = "AchievementPanel";
    static constexpr const char* StartGameScene = "StartGame";
    static constexpr const char* StageHallScene = "StageHall";
    static constexpr const char* InitScene = "Init";
    static constexpr const char* currentLevel = "ZQCurrentLevel";
    static constexpr int MaxLevel = 24;
    static constexpr int TutorialLevel = 25;
    static constexpr const char* Bgm = "Bgm";
    static constexpr const char* Effect = "Effect";
    static constexpr const char* Language = "Language";
    static constexpr const char* ChineseS = "CN";
    static constexpr const char* ChineseT = "CT";
    static constexpr const char* English = "EN";
    static constexpr const char* Japanese = "JP";
    static constexpr const char* Korea = "KR";
    static constexpr const char* Tutorial = "ZQTutorial";
    static constexpr const char* StartAni = "StartAni";
    static constexpr const char* Complete = "ZQComplete";
    static constexpr const char* currentMaxLevel = "ZQcurrentMaxLevel";
};

}  // namespace game
