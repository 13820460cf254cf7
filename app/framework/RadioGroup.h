#pragma once
// A captioned group of mutually exclusive choices, chosen by index.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& name, const QString& caption, const QStringList& items, QWidget* parent = nullptr,
               int columns = 1);

    QStringList items() const { return items_; }
    int itemIndex() const; // -1 when nothing is chosen
    QString currentText() const;
    // Chooses an item without running the click handler; -1 clears the choice.
    void setItemIndex(int index);
    // Chooses an item as the user's click would: the click handler runs.
    void clickItem(int index);

signals:
    void clicked(int index);

private:
    QStringList items_;
    QButtonGroup* buttons_;
};
