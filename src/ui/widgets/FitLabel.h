#pragma once

#include <QLabel>

// A label of fixed size that always shows its whole text on one line: when
// the text is wider than the box, it is drawn in a smaller size of the
// label's font rather than cut off. The box and the font stay as they are.
class FitLabel : public QLabel
{
public:
    explicit FitLabel(QWidget *parent = nullptr);

    // The font the text is drawn in now: the label's own, or the largest
    // smaller size of it that fits.
    QFont DrawnFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
