#pragma once
// The error-list panel of the main window: the title " Lista de Erros" with
// the company's name and the two hint labels, and the read-only, multi-select
// list of the last check (a ModeloListaErros shown in model order, one icon
// per kind). Its pop-up menu offers "Imprimir Erros", "Copiar" (the
// program's shortcut) and "Selecionar tudo" (Ctrl+A). What a click means is decided by its owner.
#include <QIcon>
#include <QKeySequence>
#include <QWidget>

class QAction;
class QLabel;
class QListView;
class QMenu;

namespace vex
{

class CabecalhoPendencias;
class ModeloListaErros;

// The picture of a list icon index: 19 correct, 21 confirm, 18 justify, 23
// "Nenhum Erro Encontrado!"; a null icon for any other index.
QIcon IconeErro(int indice);

class PainelListaErros : public QWidget
{
    Q_OBJECT
public:
    // modelo must outlive the panel. atalhoCopia: the key of "Copiar"
    // (Ctrl+R in vexcom, Ctrl+C in vexprd).
    PainelListaErros(ModeloListaErros& modelo, const QKeySequence& atalhoCopia, QWidget* pai = nullptr);

    // The title shown after " Lista de Erros" (the company's RAZAO).
    void DefineTitulo(const QString& titulo);
    // Red while errors are listed, blue for "Nenhum Erro Encontrado!".
    void DefineCorLista(const QColor& cor);

    // "Copiar": the captions of the selected rows (or of the current row when
    // none is selected), each followed by "\r\n", onto the clipboard.
    void Copiar();
    // "Selecionar tudo": selects every row (no click is reported).
    void SelecionarTudo();
    // The text "Copiar" puts on the clipboard.
    QString TextoCopia() const;

    QListView* Lista() const { return m_lista; }
    QMenu* Menu() const { return m_menu; }
    QAction* AcaoImprimir() const { return m_imprimir; }
    QWidget* Titulo() const { return m_titulo; }
    // The line of counts by kind and the kind filter, between title and list.
    CabecalhoPendencias* Cabecalho() const { return m_cabecalho; }

signals:
    // A single click left exactly one row selected.
    void erroClicado(int linha);
    // Double click, or F1, on a row: the detail window.
    void detalhesPedidos(int linha);
    // "Imprimir Erros" was chosen.
    void imprimirPedido();
    // The title was clicked: the panel is to be hidden.
    void fecharPedido();

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    ModeloListaErros& m_modelo;
    QWidget* m_titulo;
    QLabel* m_rotuloTitulo;
    QListView* m_lista;
    QMenu* m_menu;
    QAction* m_imprimir;
    CabecalhoPendencias* m_cabecalho = nullptr;
};

} // namespace vex
