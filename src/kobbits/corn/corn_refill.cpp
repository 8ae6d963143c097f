// How new grains take the places of removed ones.
#include "engine/math/rng.hpp"
#include "kobbits/corn/corn_object.hpp"

// The count is set before a routine starts, and each one lowers it by one when its grain is in
// place. An empty list passes straight through to the last pause.
Routine CornObject::Co_RespGrains(Cells cells)
{
    countGrainsResp = static_cast<int>(cells.size());
    for (const CornCell cell : cells)
        StartRoutine(Co_RespGrain(cell));
    co_await WaitUntil([this] { return countGrainsResp <= 0; });
    co_await WaitSeconds(0.5f);
}

Routine CornObject::Co_RespGrain(CornCell cell)
{
    co_await WaitSeconds(rng::Float(0.1f, 0.5f));
    CornGrainPos& place = At(cell);
    CornGraneObject& grain = AddGrain(place.pos, place.rot);
    grain.InitGrow(0.0f);
    grain.IndXY = cell;
    place.cornGraneObject = grain;
    --countGrainsResp;
}

// The columns close up, and new grains drop in from the top, the lowest first.
Routine CornObject::Co_RespGrainsBlast(Cells cells)
{
    // CloseGaps() knows a removed grain only by its empty cell.
    for (const CornCell cell : cells)
        At(cell).cornGraneObject = nullptr;
    CloseGaps();

    int lowestGap = countHeight;
    for (const CornGrainPos& place : grains)
        if (!place.cornGraneObject)
            lowestGap = std::min(lowestGap, place.xyInd.row);

    for (CornGrainPos& place : grains)
    {
        if (place.cornGraneObject)
            continue;
        // If the lowest gap is in row 7, rows 7, 8 and 9 start after 0, 0.1 and 0.2 seconds.
        const float delay = static_cast<float>(place.xyInd.row - lowestGap) * 0.1f;
        CornGraneObject& grain = AddGrain(At({place.xyInd.column, countHeight - 1}).pos, place.rot);
        grain.Init(place.xyInd, false, false, false);
        grain.InitGrow(delay);
        tween::LocalMove(grain.Object(), place.pos, 0.2f).With(Ease::InOutSine).Delay(delay + 0.1f);
        place.cornGraneObject = grain;
    }
    co_await NextFrame();
}

// Depends on `grains` running up each column in turn: gaps counts the holes below the present
// cell. With rows 2 and 3 empty, the grain of row 4 goes to 2 and that of row 5 to 3, so the holes
// end up on top.
void CornObject::CloseGaps()
{
    int gaps = 0;
    for (CornGrainPos& place : grains)
    {
        if (place.xyInd.row == 0)
            gaps = 0;
        if (!place.cornGraneObject)
            ++gaps;
        else if (gaps > 0)
        {
            CornGrainPos& lower = At({place.xyInd.column, place.xyInd.row - gaps});
            lower.cornGraneObject = std::exchange(place.cornGraneObject, nullptr);
            CornGraneObject& grain = *lower.cornGraneObject;
            grain.IndXY = lower.xyInd;
            // An older tween would pull against the new move.
            tween::Kill(grain.Object());
            if (grain.IsSick)
                grain.Object().SetLocalScale(1.0f); // or a hint that was cut short would leave it swollen
            tween::LocalMove(grain.Object(), lower.pos, 0.3f).With(Ease::InOutSine);
        }
    }
}
