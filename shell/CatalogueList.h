#pragma once
// The catalogue list. A choice is a click on an entry (the entry already
// shown included) or a move with the keyboard; the list taking the focus
// chooses nothing, so no panel appears before the user asks for one.
#include <QListWidget>

class CatalogueList : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

signals:
    void chosen();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
