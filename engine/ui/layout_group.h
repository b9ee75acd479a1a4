#pragma once
// Rows and columns: a layout group places its active children one after another inside its rectangle, in
// sibling order (left to right, or top to bottom), and can size them to fill it.
#include "engine/core/reflect.h"
#include "engine/scene/component.h"
#include "engine/text/alignment.h"

namespace eng {

class LayoutGroup : public Component {
  public:
    Vector4 padding{0, 0, 0, 0};  // left, right, top, bottom
    float spacing = 0;
    Alignment childAlignment = Alignment::UpperLeft;
    bool controlChildWidth = false;   // children share the width (in a row) or take all of it (in a column)
    bool controlChildHeight = false;  // the same for heights
    ENG_FIELDS(padding, spacing, childAlignment, controlChildWidth, controlChildHeight)

    // Places the children inside the node's current rectangle; the layout pass calls it before laying them out.
    void ArrangeChildren();

  protected:
    // 0: children in a row, 1: in a column.
    virtual int Axis() const = 0;
};

class HorizontalLayoutGroup : public LayoutGroup {
  protected:
    int Axis() const override { return 0; }
};

class VerticalLayoutGroup : public LayoutGroup {
  protected:
    int Axis() const override { return 1; }
};

}  // namespace eng
