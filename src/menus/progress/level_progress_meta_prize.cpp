#include "menus/progress/level_progress_meta_prize.hpp"

#include "app/data/data_module.hpp"

void LevelProgressMetaCharacter::Init()
{
    const int count = static_cast<int>(_characterType.size());
    const int remainder = Modules::DataModule->charactersData.GenerateCharacter() % count;
    const int shown = remainder < 0 ? 1 : remainder;
    for (int i = 0; i < count; ++i)
        _characterType[i]->SetActive(i == shown);
}
