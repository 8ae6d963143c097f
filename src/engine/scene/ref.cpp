/*
 * Gives each Referable a slot and that slot's current generation, and raises the generation when
 * the object expires, so that every RefId copied from it stops matching. The slot then waits on
 * the free list for another object. IsAlive reads the generations through a raw pointer, which the
 * constructor keeps current.
 */
#include "engine/scene/ref.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
struct SlotTable
{
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

// Never freed: static objects may still give up their slots while the program exits.
SlotTable& Slots()
{
    static auto* table = new SlotTable;
    return *table;
}
} // namespace

Referable::Referable()
{
    SlotTable& table = Slots();
    if (table.freeSlots.empty())
    {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        // Starts at 1, because generation 0 marks an empty RefId.
        table.generations.push_back(1);
        // The array may have moved as it grew.
        RefId::generations = table.generations.data();
    }
    _id.slot = table.freeSlots.back();
    _id.generation = table.generations[_id.slot];
    table.freeSlots.pop_back();
}

void Referable::ExpireRefs()
{
    // A derived destructor may have done this already; a second pass would free the slot twice.
    if (!_id.IsAlive())
        return;
    ++Slots().generations[_id.slot];
    Slots().freeSlots.push_back(_id.slot);
}

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

void ThrowDeadRef(const std::type_info& pointerType)
{
    std::string name = TypeName(pointerType);
    name.pop_back(); // the star
    throw std::logic_error("Used a dead or empty Ref<" + name + ">");
}
