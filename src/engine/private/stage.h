// The canvas in its window, and the questions that need the whole item tree.
#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

#include "engine/private/drawn_images.h"
#include "engine/private/node_item.h"
#include "engine/private/picture_library.h"

namespace engine {

class Stage : public QObject {
 public:
  // Puts the canvas in the window, as large as fits and centred.
  explicit Stage(QQuickWindow& window);
  ~Stage() override;
  static Stage& current();

  // One frame: posted calls and input, fixed steps, the frame step, then calls, routines and tweens.
  void step(Seconds elapsed);
  void fit();

  NodeItem& canvas() { return *canvas_; }
  QQuickWindow& window() { return window_; }
  qreal pixelsPerUnit() const;

  // Builds the template's items under the parent, through a component made for this alone: one kept would keep what
  // it needed to build them, as large as all that it built, for as long as it lived.
  NodeItem& buildTemplate(const std::string& path, QQuickItem& parent);
  // Builds the template's items under the parent once the next frame is drawn, outside the game's turn, so that game
  // code on a worker goes on meanwhile. Its components wait for `takeBuiltAhead`.
  void buildAhead(const std::string& path, QQuickItem& parent);
  // What was built ahead of that template under that parent, if anything; it is no longer wanted either way.
  NodeItem* takeBuiltAhead(const std::string& path, QQuickItem& parent);
  // Builds what is wanted ahead. A window does it after each frame that it draws; the harness after each step.
  void buildWantedAhead();
  // Starts the large pictures of a template just built for a screen, for the screen's first frame.
  void drawLargePicturesAhead(QQuickItem& item);
  void bury(NodeItem& item) { destroyed_.emplace_back(&item); }
  // Templates' objects made since the last collection of the script heap, which they grow. Their frame is yet to come.
  void noteBuilt(std::size_t objects) {
    builtSinceCollection_ += objects;
    stepsSinceDrawn_ = 0;
  }
  // How many times the script heap was collected at a still moment.
  int stillCollections() const { return stillCollections_; }
  void noteDrawn();
  // What is to be drawn ahead is drawn once a light frame is drawn, in part of the time that it left over, or in a
  // turn that draws no frame.
  void drawAheadInSpareTime();
  // At the next still moment, however little was built.
  void collectWhenStill() { collectionWanted_ = true; }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void collectWhileStill();

  struct Ahead {
    std::string path;
    QPointer<QQuickItem> parent;
    QPointer<NodeItem> built;
    bool tried = false;
  };

  QQuickWindow& window_;
  QQmlEngine qml_;
  std::unique_ptr<NodeItem> canvas_;
  std::vector<QPointer<NodeItem>> destroyed_;
  std::vector<Ahead> ahead_;
  struct FirstFrameDrawing {
    pictures::Wanted picture;
    int framesToCome;  // before it is let go
  };
  std::vector<FirstFrameDrawing> forFirstFrame_;
  Seconds sinceFixedStep_{};
  bool paused_ = false;
  int stepsSinceDrawn_ = 0;
  double frameCostFrom_ = 0, lastFrameCost_ = 0;  // this thread's milliseconds
  DrawingRates drawingRates_;
  std::size_t builtSinceCollection_ = 0, builtBeforeCollection_ = 0;
  int stillCollections_ = 0;
  bool collectionWanted_ = false;
};

// An instance of the component as the last child item of `parent`. Its components are not made yet.
NodeItem& build(QQmlComponent& component, QQuickItem& parent);
// Counts what a template built, which grows the script heap; a template built within another is counted with it.
void noteBuilt(QObject& root);

// Moves a fresh tree's overlays to their stages and creates its components.
void bringToLife(NodeItem& root, std::shared_ptr<Component> own, bool rootMayLeave = false);

// Between the game's canvas coordinates and an item's own.
Vec2 toCanvas(const QQuickItem& item, QPointF point);
QPointF fromCanvas(const QQuickItem& item, Vec2 point);
inline QPointF centreOf(const QQuickItem& item) { return {item.width() / 2, item.height() / 2}; }

// Positioners wait for the next drawing; this makes those around the item do their work now.
void layOut(QQuickItem& item);

// The visible items, back to front. Subtrees for which `enter` is false are left out.
void inPaintOrder(QQuickItem& item, const std::function<bool(QQuickItem&)>& enter,
                  const std::function<void(QQuickItem&)>& visit);

// The items that accept a touch at that point, nearest first.
std::vector<QQuickItem*> touchTargets(Vec2 point);

// Visible, not wholly transparent, and not under a cover that is drawn later.
bool inSight(QQuickItem& item);

}  // namespace engine
