#include "CatalogueList.h"

#include <QKeyEvent>
#include <QMouseEvent>

void CatalogueList::focusInEvent(QFocusEvent* event)
{
    // The item view would make its first row current on taking the focus;
    // only the user's choice may do that here.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void CatalogueList::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0)
        emit chosen();
}

void CatalogueList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) == currentItem() && currentItem())
        emit chosen();
}
