#pragma once

#include "slicer/body/objects_slicer.hpp"
#include "slicer/body/slicer_move_controller.hpp"

// The run, on the body: it waits, runs, and then fails, stops or jumps. No end leads back to running.
class SliceGameplayController : public BaseMonoController, public ContactListener, public TriggerListener
{
public:
    void ControllerInit() override;
    void ControllerUpdate() override;
    void ControllerDestroy() override;

    // True for the bomb finish's jump, false for the simple finish's stop.
    void RunFinishState(bool onlyPauseController);

    // For the bomb's landing, after which nothing can fail or finish the run again.
    void EndRun() { _phase = Phase::Ended; }

    bool HasEnded() const { return _phase == Phase::Ended; }

    bool IsJumping() const { return _phase == Phase::Jumping; }

    void OnMessage(const StartSliceMessage&);
    void OnMessage(const FailedSliceMessage&);

    void OnMessage(const SliceSawModeMessage&) { ShowModel(); }

    Ref<SlicerMoveController> slicerMoveController;
    Ref<ObjectsSlicer> objectsSlicer;
    Ref<SceneObject> modelsHolder; // child 0 is the saw, child 1 the roller
    Ref<Rigidbody> slicerRigidbody;
    Ref<SceneObject> cameraTarget;
    bool paused = true;

private:
    enum class Phase
    {
        Waiting,
        Running,
        Jumping,
        Ended,
    };

    void OnContactBegin(Collider& other) override { OnTriggerEnter(other); }

    void OnTriggerEnter(Collider& other) override;
    void ShowModel();
    void Halt();

    Phase _phase = Phase::Waiting;
};
