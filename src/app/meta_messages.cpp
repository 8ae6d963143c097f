/*
 * Keeps the won object's kind and sub type in step, and compares truck and rider counts.
 */
#include "app/meta_messages.hpp"

#include "app/data/data_objects_calculator.hpp"

void MetaVariables::SetShowMetaObject(std::optional<MetaObjectType> kind)
{
    _showMetaObject = kind;
    if (!kind)
        ShowMetaObjectSubType.reset();
}

bool MetaVariables::IsCharacterWithoutCar()
{
    // With 2 trucks, 3 riders and room for 5 trucks this is true; with 5 trucks it is false,
    // however many riders there are.
    const int trucks = DataObjectsCalculator::GetMetaObjectAmount(OBJECT_TRUCK);
    return trucks < DataObjectsCalculator::GetMaxMetaObjectAmount(OBJECT_TRUCK) &&
           trucks < DataObjectsCalculator::GetMetaObjectAmount(OBJECT_CHARACTER);
}
