#pragma once
// The neighbourhood drop-down: an editable list that, with AutoSeek on,
// completes what the user types to the first item that starts with it
// (ignoring case, then case and accents), selecting the not-typed rest.
// CarregaBairros fills it from the neighbourhood reference table.
#include <QComboBox>

namespace vex
{

struct ListaBairros;

class TSelectComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TSelectComboBox(QWidget* pai = nullptr);

    bool AutoSeek() const { return m_autoSeek; }
    void DefineAutoSeek(bool ligado) { m_autoSeek = ligado; }

    // Applies what CarregaBairros computed: replaces the items and selects,
    // keeps or clears the text as it says. Emits no activated().
    void AplicaLista(const ListaBairros& lista);

signals:
    // A key completed the text to an item (the item's index).
    void buscou(int indice);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool m_autoSeek = true;
};

} // namespace vex
