#pragma once
// A table kept in memory: fields declared in code, rows added, edited and
// deleted through the same API as a Dataset, nothing written anywhere. The
// questionnaire import collects rows in it before merging them into the store.
#include "core/common/db/DatasetBase.h"

namespace vex
{

class TabelaMemoria : public DatasetBase
{
    Q_OBJECT
public:
    // nome is the table's name in messages ("memCadUL").
    explicit TabelaMemoria(const QString& nome, QObject* parent = nullptr);

    // Declares a field (table closed, else ErroInterno). largura cuts texts; 0 = no limit.
    Campo& adicionaCampo(const QString& nome, TipoCampo tipo, int largura = 0);
    // Removes every row (open or closed).
    void esvazia();

    // Always editable while open.
    bool editavel() const override { return ativo(); }

protected:
    QList<Coluna> preparaAbertura() override;
    void carregaLinhas() override;
    void gravaLinha(Linha& l, const std::vector<bool>& alterados, bool inserindo) override;
    void apagaLinha(const Linha& l) override;

private:
    QList<Coluna> m_colunas;
    qint64 m_proximoId = 1;
};

} // namespace vex
