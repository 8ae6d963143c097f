// Each kobbit's shape, at any size and place; the table in fruit.cpp fits them to the unit cube.
#pragma once

#include "art/fruit/modeller.hpp"

namespace fruit
{
Mesh Apple(const Modeller& make);
Mesh Pear(const Modeller& make);
Mesh Orange(const Modeller& make);
Mesh Pomegranate(const Modeller& make);
Mesh Avocado(const Modeller& make);

Mesh Blueberry(const Modeller& make);
Mesh Raspberry(const Modeller& make);
Mesh Strawberry(const Modeller& make);
Mesh Grapes(const Modeller& make);

Mesh Banana(const Modeller& make);
Mesh Pineapple(const Modeller& make);
Mesh Kiwi(const Modeller& make);
Mesh Carambola(const Modeller& make);
Mesh Dragonfruit(const Modeller& make);

Mesh Watermelon(const Modeller& make);
Mesh Melon(const Modeller& make);
Mesh Pumpkin(const Modeller& make);
Mesh Corn(const Modeller& make);
Mesh PeaPod(const Modeller& make);
Mesh Broccoli(const Modeller& make);
Mesh Mushroom(const Modeller& make);

Mesh Croissant(const Modeller& make);
Mesh Cupcake(const Modeller& make);
Mesh Cake(const Modeller& make);
Mesh Burger(const Modeller& make);
} // namespace fruit
