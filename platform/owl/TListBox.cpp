/*
 * Wraps a QListWidget and reports selection changes to one handler. Notify is lowered while code
 * clears the list or sets the selection, so the handler stays silent then.
 */
#include "platform/owl/TListBox.h"

#include <QListWidget>

TListBox::TListBox(TWindow* parent, int resId) : TWindow(parent, nullptr, new QListWidget), Liste(nullptr) {
    Attr.Id = resId;
    // The list is created in the call to the base constructor, so it is fetched back from there.
    Liste = static_cast<QListWidget*>(GetHandle());
    Liste->setSelectionMode(QAbstractItemView::SingleSelection);
    // The focus alone makes a line current without selecting it: only a selection is a choice.
    QObject::connect(Liste, &QListWidget::itemSelectionChanged, Liste, [this] {
        if (Notify && SelChange)
            SelChange();
    });
}

int TListBox::AddString(const char* text) {
    Liste->addItem(QString::fromUtf8(text ? text : ""));
    return Liste->count() - 1;
}

void TListBox::ClearList() {
    Notify = false;
    Liste->clear();
    Notify = true;
}

int TListBox::GetCount() const {
    return Liste->count();
}

// An index out of range gives an empty string.
std::string TListBox::GetString(int index) const {
    const QListWidgetItem* item = Liste->item(index);
    return item ? item->text().toStdString() : std::string();
}

// Reads the selection, not the current row, which focus alone can set.
int TListBox::GetSelIndex() const {
    const QList<QListWidgetItem*> choisis = Liste->selectedItems();
    return choisis.isEmpty() ? -1 : Liste->row(choisis.front());
}

void TListBox::SetSelIndex(int index) {
    Notify = false;
    Liste->setCurrentRow(index);
    Notify = true;
}

void TListBox::SetSelChangeHandler(std::function<void()> handler) {
    SelChange = std::move(handler);
}
