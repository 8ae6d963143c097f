#pragma once

#include "kobbits/corn/corn_bonus_stages.hpp"
#include "kobbits/corn/corn_leafs_object.hpp"
#include "kobbits/corn/corn_placement.hpp"
#include "level/base_fruit.hpp"

#include <array>

// The corn level: peel the husk, clear the bad grains off three sides, paint, and perhaps play a bonus stage.
class CornObject : public BaseFruit
{
public:
    static constexpr int kSideCount = 3;

    // A cell of the cob. Grains come and go; the cell keeps their pose under `center`.
    struct CornGrainPos
    {
        CornGrainPos(CornGraneObject& grain, CornCell cell)
            : cornGraneObject(grain), xyInd(cell), pos(grain.Object().LocalPosition()),
              rot(grain.Object().LocalRotation())
        {}

        Ref<CornGraneObject> cornGraneObject;
        CornCell xyInd;
        int column = 0; // the side whose bad grain was placed here
        Vec3 pos;
        Quat rot;
    };

    using BaseFruit::InitFruit;
    void InitFruit(LevelInfo& level) override;
    void PlayBonusStage(int stageId) override;

    Template<CornGraneObject> grainPrefab;
    Ref<CornPopcorn> popcornBonusStage;
    Ref<CornOnPipeStage> cornOnPipeStage;
    Ref<CornClearGrains> cornClearGrainsStage;
    Ref<SceneObject> bottomGrainPosition;
    float cellSize = 0.33f;
    float radius = 0.5f;
    int countWidth = 12;
    int countHeight = 10;
    Curve completeRotateAnimation;
    Curve completeScaleAnimation;
    Ref<SceneObject> center;          // holds the grains
    Ref<SceneObject> centerOpenLeafs; // leans while a leaf is dragged
    Ref<CornLeafsObject> cornLeafsObject;
    Curve cornOpenEndAnimation;
    Ref<MeshRenderer> tip;               // the tiny grains at the end, which are not played
    std::array<MaterialPtr, 2> tipLooks; // unpainted and painted

    std::vector<CornGrainPos> grains; // column by column
    std::array<CornGrains, kSideCount> grainsSick;
    int currentStage = 0;
    int countStagesAll = 0;

private:
    float tipPaint = 0.0f;
    using Cells = std::vector<CornCell>;

    // corn_object.cpp
    void OnUpdate() override;
    void InitGrains();
    CornGraneObject& AddGrain(Vec3 localPosition, Quat localRotation);

    CornGrainPos& At(CornCell cell) { return grains[cell.row + cell.column * countHeight]; }

    CornGrains AllGrains() const;
    void SendProgress() const;
    Routine Co_Update();
    void EndLevel();
    Routine Co_Update_Leafs();
    Routine DragLeaf(int leaf);
    Routine Co_OpenLeafEnd(int currentLeaf, float from);
    Routine Co_Update_Fry();
    Routine Co_Complete();
    Routine Co_PaintAll();
    void PaintTip();

    // corn_bad_grains.cpp. A rule's routine clears one side.
    void InitBadGrains();
    void InitBadGrainsMatchGroup();
    void InitBadGrainsMatch2();
    void InitBadGrainTurn();
    void InitBadGrainBlast();
    void InitBadGrainsNotMatch2();
    void PlaceBadGrains(int side, const std::vector<corn::BadCell>& cells, bool isGradient = false);
    Routine Co_Update_DeleteSicks();
    Routine UpdateDeleteSticksMatchGroup(int side);
    Routine Co_Update_DeleteSicks_Match2(int side);
    Routine Co_Update_DeleteSicks_Turn(int side);
    Routine Co_Update_DeleteSicks_Blast(int side);
    Routine Co_Update_DeleteSicks_NotMatch2(int side);
    Routine PickPair(int side, CornGrains& pair);
    Routine PressAndDelete(CornGrains group, Ref<CornGraneObject> tapped, Cells& removed);
    CornGrains TouchingGroup(Ref<CornGraneObject> first) const;
    void DeleteGrains(const CornGrains& cornGrainsDelete);
    void Punch(const CornGrains& at);

    // corn_refill.cpp
    Routine Co_RespGrains(Cells cells);
    Routine Co_RespGrain(CornCell cell);
    Routine Co_RespGrainsBlast(Cells cells);
    void CloseGaps();

    int bonusStageID = 0;
    bool isMouseDown = false; // a leaf is being dragged
    float swipeLeaf = 0.0f;   // how far it is open
    Vec3 centerLocalPos;      // where a punch returns to
    Tween tweenRot;
    Tween tweenPos;
    int countGrainsResp = 0;
};
