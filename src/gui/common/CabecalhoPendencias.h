#pragma once
// The line above the error list that tells where the user stands: the
// errors counted by kind ("12 pendências: 8 a corrigir, 3 a justificar, 1 a
// confirmar") and a choice of kind that hides the list's other rows. The
// counts follow the model as checks fill it and entries are resolved.
#include "core/common/critica/RErro.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QListView;

namespace vex
{

class ModeloListaErros;

class CabecalhoPendencias : public QWidget
{
    Q_OBJECT
public:
    // lista shows modelo's rows in model order (row i is model row i); both must outlive this.
    CabecalhoPendencias(ModeloListaErros& modelo, QListView* lista, QWidget* pai = nullptr);

    QLabel* Resumo() const { return m_resumo; }
    QComboBox* Filtro() const { return m_filtro; }
    // Shows only the rows of kind tipo (nullopt: every row).
    void Filtra(std::optional<TipoErro> tipo);

private:
    void atualiza();

    ModeloListaErros& m_modelo;
    QListView* m_lista;
    QLabel* m_resumo;
    QComboBox* m_filtro;
};

} // namespace vex
