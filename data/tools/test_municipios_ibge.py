#!/usr/bin/env python3
"""Tests of municipios_ibge.py on a small package written here.

Run:  python3 -m unittest discover -s data/tools -p 'test_*.py'
"""

import json
import os
import shutil
import tempfile
import unittest

import municipios_ibge as mi


class Conversor(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.pacote = os.path.join(self.tmp, 'package')
        self.dados = os.path.join(self.tmp, 'data')
        os.makedirs(self.pacote)
        os.makedirs(os.path.join(self.dados, 'reference'))
        self.escreve(os.path.join(self.pacote, 'package.json'),
                     json.dumps({'name': 'municipios-ibge', 'version': '9.9.9'}))
        # São Paulo and Brasília keep their own districts; a stale seat row of another municipality is
        # replaced.
        self.escreve(os.path.join(self.dados, 'reference', 'DISTRITOS.csv'),
                     'UF,CODMUNIC,CODDISTRITO,DSCDISTRITO\n'
                     '53,00108,01,Plano Piloto\n'
                     '35,50308,96,Lajeado\n'
                     '35,50308,01,Água Rasa\n'
                     '31,70206,05,Uberlandia antiga\n')

    def tearDown(self):
        shutil.rmtree(self.tmp)

    @staticmethod
    def escreve(caminho, texto):
        with open(caminho, 'wb') as f:
            f.write(texto.encode('utf-8'))

    def le(self, nome):
        with open(os.path.join(self.dados, 'reference', nome), 'rb') as f:
            return f.read().decode('utf-8')

    def origem(self, linhas):
        self.escreve(os.path.join(self.pacote, 'dadosOriginais.txt'), '\n'.join(linhas) + '\n')

    def test_converte_ordena_junta_repetidos_e_da_sede_a_cada_municipio(self):
        # Decomposed accent (NFD) in one line: written composed, as the other files are.
        self.origem([
            '43\tRio Grande do Sul\t17103\tSant\'Ana do Livramento',
            '31\tMinas Gerais\t70206\tUberlândia',
            '35\tSão Paulo\t50308\tSa\u0303o Paulo',
            '31\tMinas Gerais\t70206\tUberlândia',
            '',
            '53\tDistrito Federal\t00108\tBrasília',
        ])
        self.assertEqual(mi.converte(self.pacote, self.dados), ('9.9.9', 4, 5))
        self.assertEqual(self.le('MUNICIPIOS.csv'),
                         'UF,CODMUNIC,DSCMUNIC\n'
                         '31,70206,Uberlândia\n'
                         '35,50308,São Paulo\n'
                         '43,17103,Sant\'Ana do Livramento\n'
                         '53,00108,Brasília\n')
        self.assertEqual(self.le('DISTRITOS.csv'),
                         'UF,CODMUNIC,CODDISTRITO,DSCDISTRITO\n'
                         '31,70206,05,Uberlândia\n'
                         '35,50308,01,Água Rasa\n'
                         '35,50308,96,Lajeado\n'
                         '43,17103,05,Sant\'Ana do Livramento\n'
                         '53,00108,01,Plano Piloto\n')

    def test_origem_defeituosa_e_recusada_sem_gravar(self):
        casos = [
            (['31\tMinas Gerais\t70206\tUberlândia', '31\tMinas Gerais\t70206\tUberaba'],
             "3170206 named both 'Uberlândia' and 'Uberaba'"),
            (['31\tMinas Gerais\t70206'], 'line 1: 3 fields'),
            (['31\tMinas Gerais\t7020\tUberlândia'], 'line 1: bad row'),
            (['99\tNenhum\t70206\tUberlândia'], 'line 1: bad row'),
        ]
        for linhas, esperado in casos:
            with self.subTest(esperado=esperado):
                self.origem(linhas)
                with self.assertRaises(mi.ErroConversao) as ctx:
                    mi.converte(self.pacote, self.dados)
                self.assertIn(esperado, str(ctx.exception))
                self.assertFalse(os.path.exists(os.path.join(self.dados, 'reference', 'MUNICIPIOS.csv')))

    def test_outro_pacote_e_recusado(self):
        self.escreve(os.path.join(self.pacote, 'package.json'), json.dumps({'name': 'outro', 'version': '1'}))
        self.origem(['31\tMinas Gerais\t70206\tUberlândia'])
        with self.assertRaises(mi.ErroConversao):
            mi.converte(self.pacote, self.dados)


if __name__ == '__main__':
    unittest.main()
