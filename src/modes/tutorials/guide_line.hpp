// The home screen's first-time guide: a spotlight on one control, a tip dialog whose text appears word by word,
// and a layer that blocks every other touch while a sequence of tips runs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace sw {

class Animator;
class AudioSource;
class RectTransform;
class Text;

// The tip's layout field; declared for the scene, the text is always laid out middle-left.
enum class GuideAlignment : int { Left = 0, Center = 1, Right = 2 };

// The guide of the home screen; reached through `instance`.
class GuideLine : public Component {
 public:
  using Alignment = GuideAlignment;

  // One tip: the control the spotlight centres on, where the dialog sits, and the spotlight's scale.
  struct GuideData {
    Ref<RectTransform> targetObject;
    Ref<Transform> guide_pos;
    Alignment guidetext_alignment = Alignment::Left;
    std::string content;
    Vec3 sizeMask{1, 1, 1};
    void Describe(Fields& f);
  };

  // A tip's localisation key and its English text, the fallback and default content.
  struct TipText {
    const char* key;
    const char* english;
  };
  static const std::array<TipText, 11>& HomeTips();
  static const std::array<TipText, 4>& PreBattleTips();

  static constexpr int kHomeSequence = 1, kPreBattleSequence = 10;
  static constexpr float kWordDelay = 0.04f;    // seconds per word
  static constexpr float kTextDelay = 0.3f;     // seconds before the first word
  static constexpr float kOpenDelay = 0.5f;     // seconds between the block and the first tip
  static constexpr float kNextTipDelay = 0.3f;  // seconds between hiding a tip and showing the next
  static constexpr double kTimeSlack = 1e-6;    // seconds of rounding allowed when a word falls due

  static inline Ref<GuideLine> instance;

  std::vector<GuideData> Guideline1, Guideline2, Guideline3, Guideline4, Guideline5, Guideline6, Guideline7, Guideline8,
      Guideline9, Guideline10;
  std::vector<GuideData> ListGuideLine;
  Ref<Object> GuideLineMask;
  Ref<Object> GuideLineBlock;
  Ref<Object> GuideAnimation;
  Ref<Transform> GuideLinePoint;
  Ref<Animator> GuideAnimator, MaskPointAnimator;
  Ref<RectTransform> rect_dialogGuide;
  Ref<Text> txt_guide;
  int step_guide = 0;
  int current_guide = 0;
  Ref<AudioSource> s_keyboardTyping;
  bool HandTouch1_isActive = false, HandTouch2_isActive = false;

  void Describe(Fields& f) override;

  // Runs sequence `n` (1 or 10) once per install while the remote switch is on.
  void StartGuideLine(int n);
  // The dialog's button: the next tip, or the end of the sequence.
  void GotitClick();
  // Ends the running sequence and marks it done.
  void GuideDone();

  // The preference key of a sequence: "guideline1", "guideline10".
  static std::string DoneKey(int sequence);
  // Whether the overlay (the block's parent) or the mask is on screen; false without a guide.
  static bool OverlayShown();
  static bool MaskShown();

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  std::vector<GuideData>* Sequence(int n);
  void FillTips();
  Routine Opening();
  void ShowTips();
  Routine NextTip();
  Routine TextAnimation(std::string text, float delayPerWord, float startDelay);
  RoutineHandle textRoutine_;
  bool tipsFilled_ = false;
};

}  // namespace sw
