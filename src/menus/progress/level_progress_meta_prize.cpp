/*
 * Picks the picture of the prize to come, from the type the data module generates. Init switches
 * between ready-made objects for a character, but replaces a single image's picture for other
 * prizes.
 */
#include "menus/progress/level_progress_meta_prize.hpp"

#include "app/data/data_module.hpp"
#include "engine/ui/controls.hpp"

namespace
{
// The view of a generated type among `count`; a negative remainder shows the second.
int ShownType(int generated, int count)
{
    // With a count of 3, 5 gives 2, -1 gives 1 and -3 gives 0. The count must not be zero.
    const int remainder = generated % count;
    return remainder < 0 ? 1 : remainder;
}
} // namespace

void LevelProgressMetaCharacter::Init()
{
    const int count = static_cast<int>(_characterType.size());
    const int shown = ShownType(Modules::DataModule->charactersData.GenerateCharacter(), count);
    for (int i = 0; i < count; ++i)
        _characterType[i]->SetActive(i == shown);
}

void LevelProgressMetaObject::Init()
{
    const int generated = Modules::DataModule->CatalogOf(metaObjectType)->Generate();
    _image->SetPicture(_typePictures.at(ShownType(generated, static_cast<int>(_typePictures.size()))));
}
