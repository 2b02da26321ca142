<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>XSCREENSAVER_WINDOW=&quot;%1&quot; names no window</source>
        <translation>XSCREENSAVER_WINDOW=&quot;%1&quot; não indica nenhuma janela</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opção desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs a window id</source>
        <translation>%1 precisa de um id de janela</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation>&quot;%1&quot; inesperado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a window id</source>
        <translation>&quot;%1&quot; não é um id de janela</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise %APPDATA%\Lumora\lumora.ini, first copied from a
lumora.ini beside the programs when there is one. Both programs use the same
file.
</source>
        <translation>Configurações: &quot;lumora.ini&quot; ao lado dos programas quando você pode gravar nessa
pasta (ou no arquivo); caso contrário, %APPDATA%\Lumora\lumora.ini, copiado
antes de um lumora.ini ao lado dos programas, se houver. Os dois programas usam
o mesmo arquivo.
</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise $XDG_CONFIG_HOME/lumora/lumora.ini
(~/.config/lumora/lumora.ini), first copied from a lumora.ini beside the
programs when there is one. Both programs use the same file.
</source>
        <translation>Configurações: &quot;lumora.ini&quot; ao lado dos programas quando você pode gravar nessa
pasta (ou no arquivo); caso contrário, $XDG_CONFIG_HOME/lumora/lumora.ini
(~/.config/lumora/lumora.ini), copiado antes de um lumora.ini ao lado dos
programas, se houver. Os dois programas usam o mesmo arquivo.
</translation>
    </message>
    <message>
        <source>Usage: lumorasetup
       lumorasetup --help | --version

Opens the settings dialog of the Lumora screen saver.

</source>
        <translation>Uso: lumorasetup
     lumorasetup --help | --version

Abre a caixa de configurações do protetor de tela Lumora.

</translation>
    </message>
    <message>
        <source>A picture-slideshow screen saver.
  /S              run the show on every screen; a key or the mouse ends it
  /C              open the settings dialog (as lumorasetup does)
  /P              end at once: there is no preview
                  Only the first two characters count (/s, /c:123); anything
                  else ends at once.
</source>
        <translation>Um protetor de tela que exibe imagens em apresentação.
  /S              exibir a apresentação em todas as telas; uma tecla ou o mouse
                  a encerra
  /C              abrir a caixa de configurações (como o lumorasetup)
  /P              encerrar na hora: não há visualização
                  Só os dois primeiros caracteres contam (/s, /c:123); qualquer
                  outra coisa encerra na hora.
</translation>
    </message>
    <message>
        <source>  --help          show this text
  --version       show the version

</source>
        <translation>  --help          mostrar este texto
  --version       mostrar a versão

</translation>
    </message>
    <message>
        <source>Usage: lumora.scr /S | /C | /P
       lumora.scr --help | --version

</source>
        <translation>Uso: lumora.scr /S | /C | /P
     lumora.scr --help | --version

</translation>
    </message>
    <message>
        <source>Usage: lumora /S | /C | /P
       lumora --root | --window-id ID
       lumora --help | --version

</source>
        <translation>Uso: lumora /S | /C | /P
     lumora --root | --window-id ID
     lumora --help | --version

</translation>
    </message>
    <message>
        <source>  --root          run the show in the window XSCREENSAVER_WINDOW names, or on
                  the root window; the saver host (XScreenSaver,
                  mate-screensaver) ends it
  --window-id ID  run the show in window ID (decimal, or hexadecimal after 0x)
                  -root and -window-id ID work too; with XSCREENSAVER_WINDOW
                  set, /S runs the show in that window
  --install-xscreensaver
                  make Lumora XScreenSaver&apos;s one saver in ~/.xscreensaver
  --uninstall-xscreensaver
                  give ~/.xscreensaver back as it was before
</source>
        <translation>  --root          exibir a apresentação na janela indicada por
                  XSCREENSAVER_WINDOW, ou na janela raiz; o hospedeiro
                  (XScreenSaver, mate-screensaver) a encerra
  --window-id ID  exibir a apresentação na janela ID (decimal, ou hexadecimal
                  após 0x); -root e -window-id ID também funcionam; com
                  XSCREENSAVER_WINDOW definido, /S a exibe nessa janela
  --install-xscreensaver
                  tornar o Lumora o único protetor de ~/.xscreensaver
  --uninstall-xscreensaver
                  devolver ~/.xscreensaver como era antes
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chamada de procedimento ou argumento inválido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subscrito fora do intervalo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Entrada além do fim do arquivo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erro de acesso ao caminho/arquivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Caminho não encontrado</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagem inválida</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Cancelar foi selecionado.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erro definido pelo aplicativo ou pelo objeto</translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>To choose pictures, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save, which makes this file.</source>
        <translation>Para escolher imagens, execute lumorasetup (Lumora Screen Saver Settings no menu), adicione-as com “Adicionar imagem” e pressione “Salvar”, o que cria este arquivo.</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

It looked for its settings in %1, and there is no such file.

%2</source>
        <translation>O Lumora ainda não tem imagens para exibir.

Ele procurou suas configurações em %1, e esse arquivo não existe.

%2</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

Its settings in %1 list no pictures.

To choose some, run lumorasetup (Lumora Screen Saver Settings in the menu) or lumora /C, add them with Add image and press Save.</source>
        <translation>O Lumora ainda não tem imagens para exibir.

Suas configurações em %1 não listam imagens.

Para escolher algumas, execute lumorasetup (Lumora Screen Saver Settings no menu) ou lumora /C, adicione-as com “Adicionar imagem” e pressione “Salvar”.</translation>
    </message>
    <message>
        <source>Lumora cannot read its settings in %1:
%2

To choose pictures again, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save.</source>
        <translation>O Lumora não consegue ler suas configurações em %1:
%2

Para escolher imagens novamente, execute lumorasetup (Lumora Screen Saver Settings no menu), adicione-as com “Adicionar imagem” e pressione “Salvar”.</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>Line %1 is too long to be part of a settings file</source>
        <translation>A linha %1 é longa demais para um arquivo de configurações</translation>
    </message>
    <message>
        <source>Not a settings file (it holds a NUL byte)</source>
        <translation>Não é um arquivo de configurações (contém um byte NUL)</translation>
    </message>
    <message>
        <source>Too large to be a settings file</source>
        <translation>Grande demais para ser um arquivo de configurações</translation>
    </message>
    <message>
        <source>Overflow: %1 is out of range (%2)</source>
        <translation>Estouro: %1 está fora do intervalo (%2)</translation>
    </message>
    <message>
        <source>Type mismatch: %1 is not a number (%2)</source>
        <translation>Tipos incompatíveis: %1 não é um número (%2)</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>contém uma quebra de linha</translation>
    </message>
    <message>
        <source>it holds a NUL character</source>
        <translation>contém um caractere NUL</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: %2</source>
        <translation>%1 não pode ser guardado em um arquivo de configurações: %2</translation>
    </message>
    <message>
        <source>it holds a double quote and needs quotes</source>
        <translation>contém aspas duplas e precisaria de aspas</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>é longo demais</translation>
    </message>
    <message>
        <source>The caption heading</source>
        <translation>O título da legenda</translation>
    </message>
    <message>
        <source>it is longer than a path can be</source>
        <translation>é mais longo do que um caminho pode ser</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: it is out of range (%2)</source>
        <translation>%1 não pode ser guardado em um arquivo de configurações: fora do intervalo (%2)</translation>
    </message>
    <message>
        <source>the stretch option</source>
        <translation>a opção de ajuste</translation>
    </message>
    <message>
        <source>the display time</source>
        <translation>o tempo de exibição</translation>
    </message>
    <message>
        <source>the caption option</source>
        <translation>a opção de legenda</translation>
    </message>
    <message>
        <source>the picture count</source>
        <translation>o número de imagens</translation>
    </message>
    <message>
        <source>Type mismatch: the picture count is not a number (%1)</source>
        <translation>Tipos incompatíveis: o número de imagens não é um número (%1)</translation>
    </message>
    <message>
        <source>Subscript out of range: the picture count is negative (%1)</source>
        <translation>Subscrito fora do intervalo: o número de imagens é negativo (%1)</translation>
    </message>
    <message>
        <source>the reserved value</source>
        <translation>o valor reservado</translation>
    </message>
    <message>
        <source>the caption colour</source>
        <translation>a cor da legenda</translation>
    </message>
    <message>
        <source>the tile option</source>
        <translation>a opção lado a lado</translation>
    </message>
    <message>
        <source>a reserved value</source>
        <translation>um valor reservado</translation>
    </message>
    <message>
        <source>The stretch option</source>
        <translation>A opção de ajuste</translation>
    </message>
    <message>
        <source>The display time</source>
        <translation>O tempo de exibição</translation>
    </message>
    <message>
        <source>The caption option</source>
        <translation>A opção de legenda</translation>
    </message>
    <message>
        <source>The picture path %1</source>
        <translation>O caminho da imagem %1</translation>
    </message>
    <message>
        <source>The caption of picture %1</source>
        <translation>A legenda da imagem %1</translation>
    </message>
    <message>
        <source>Line %1 holds a picture path of %2 bytes, longer than any file name can be</source>
        <translation>A linha %1 contém um caminho de imagem de %2 bytes, mais longo do que qualquer nome de arquivo pode ser</translation>
    </message>
</context>
<context>
    <name>PictureList</name>
    <message>
        <source>Looking for pictures in %1</source>
        <translation>Procurando imagens em %1</translation>
    </message>
    <message>
        <source>Adding pictures: %1 of %2</source>
        <translation>Adicionando imagens: %1 de %2</translation>
    </message>
    <message>
        <source>%1.
The picture was not added.</source>
        <translation>%1.
A imagem não foi adicionada.</translation>
    </message>
    <message>
        <source>This file is not a picture that can be shown, and was not added:</source>
        <translation>Este arquivo não é uma imagem que possa ser exibida e não foi adicionado:</translation>
    </message>
    <message>
        <source>These %1 files are not pictures that can be shown, and were not added:</source>
        <translation>Estes %1 arquivos não são imagens que possam ser exibidas e não foram adicionados:</translation>
    </message>
    <message>
        <source>
(and %1 more)</source>
        <translation>
(e mais %1)</translation>
    </message>
    <message>
        <source>
Pictures are read from %1 files.</source>
        <translation>
As imagens são lidas de arquivos %1.</translation>
    </message>
    <message>
        <source>Adding stopped after 1 picture.</source>
        <translation>A adição parou após 1 imagem.</translation>
    </message>
    <message>
        <source>Adding stopped after %1 pictures.</source>
        <translation>A adição parou após %1 imagens.</translation>
    </message>
</context>
<context>
    <name>Saver</name>
    <message>
        <source>A host&apos;s window is an X window: this needs an X display</source>
        <translation>A janela de um hospedeiro é uma janela X: é preciso um display X</translation>
    </message>
    <message>
        <source>Cannot use window 0x%1</source>
        <translation>Não é possível usar a janela 0x%1</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>%1  *** %2 *** not found</source>
        <translation>%1  *** %2 *** não encontrado</translation>
    </message>
    <message>
        <source>%1  *** %2 *** cannot be shown</source>
        <translation>%1  *** %2 *** não pode ser exibido</translation>
    </message>
    <message>
        <source>There are no pictures to show.</source>
        <translation>Não há imagens para exibir.</translation>
    </message>
    <message>
        <source>Add some with lumorasetup or lumora /C.</source>
        <translation>Adicione algumas com lumorasetup ou lumora /C.</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Written, but the folder could not be synced to the disk</source>
        <translation>Gravado, mas não foi possível sincronizar a pasta com o disco</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;</source>
        <translation>Não é possível abrir o display X &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is no window %1 on this display</source>
        <translation>Não há nenhuma janela %1 neste display</translation>
    </message>
    <message>
        <source>Window %1 takes input only: nothing can be drawn in it</source>
        <translation>A janela %1 só recebe entrada: nada pode ser desenhado nela</translation>
    </message>
    <message>
        <source>Window 0x%1 cannot be used: a host&apos;s window is an X window</source>
        <translation>Não é possível usar a janela 0x%1: a janela de um hospedeiro é uma janela X</translation>
    </message>
</context>
<context>
    <name>XScreenSaver</name>
    <message>
        <source>Another program keeps rewriting the file; nothing was changed. Try again when it is done</source>
        <translation>Outro programa continua regravando o arquivo; nada foi alterado. Tente de novo quando ele terminar</translation>
    </message>
    <message>
        <source>%1: Lumora added and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1: Lumora adicionado e selecionado, modo &quot;Only One Screen Saver&quot;; o arquivo como era fica guardado em %2 (lumora --uninstall-xscreensaver o devolve). Se o XScreenSaver estiver em execução: xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>%1: Lumora was listed; enabled and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1: o Lumora já estava listado; ativado e selecionado, modo &quot;Only One Screen Saver&quot;; o arquivo como era fica guardado em %2 (lumora --uninstall-xscreensaver o devolve). Se o XScreenSaver estiver em execução: xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>No backup of the file before lumora --install-xscreensaver; nothing was changed</source>
        <translation>Não há cópia do arquivo de antes de lumora --install-xscreensaver; nada foi alterado</translation>
    </message>
    <message>
        <source>%1 is gone; nothing to give back</source>
        <translation>%1 não existe mais; nada a devolver</translation>
    </message>
    <message>
        <source>%1: removed, as Lumora made it</source>
        <translation>%1: removido, pois foi o Lumora que o criou</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver</source>
        <translation>%1: Lumora retirado, o resto como era antes de lumora --install-xscreensaver</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver, with the changes since</source>
        <translation>%1: Lumora retirado, o resto como era antes de lumora --install-xscreensaver, com as alterações feitas depois</translation>
    </message>
    <message>
        <source>. If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>. Se o XScreenSaver estiver em execução: xscreensaver-command -restart</translation>
    </message>
</context>
<context>
    <name>lumora::ExtrasDialog</name>
    <message>
        <source>More options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Shuffle the pictures</source>
        <translation>Embaralhar as imagens</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Transição suave</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Panorâmica e zoom</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transição</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Duração da transição</translation>
    </message>
    <message>
        <source>Transition time in milliseconds</source>
        <translation>Duração da transição em milissegundos</translation>
    </message>
    <message>
        <source>Show the date the photo was taken</source>
        <translation>Mostrar a data em que a foto foi tirada</translation>
    </message>
    <message>
        <source>Pictures on every screen</source>
        <translation>Imagens em todas as telas</translation>
    </message>
    <message>
        <source>Black background</source>
        <translation>Fundo preto</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Manter as proporções</translation>
    </message>
    <message>
        <source>Each show begins</source>
        <translation>Cada apresentação começa</translation>
    </message>
    <message>
        <source>Where it stopped, under a saver manager</source>
        <translation>Onde parou, com um gerenciador de protetores</translation>
    </message>
    <message>
        <source>Where the last show stopped</source>
        <translation>Onde a última apresentação parou</translation>
    </message>
    <message>
        <source>At the first picture</source>
        <translation>Na primeira imagem</translation>
    </message>
    <message>
        <source>Saver managers such as XScreenSaver restart the show every few minutes: going on where it stopped shows the whole list over time</source>
        <translation>Gerenciadores como o XScreenSaver reiniciam a apresentação a cada poucos minutos: continuar de onde parou mostra a lista inteira com o tempo</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>lumora::Form1</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>lumora::HelpWindow</name>
    <message>
        <source>Lumora Help</source>
        <translation>Ajuda do Lumora</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ajuda</translation>
    </message>
    <message>
        <source>The help text is not installed: lumorahlp.txt was not found in share/lumora beside the programs.</source>
        <translation>O texto de ajuda não está instalado: lumorahlp.txt não foi encontrado em share/lumora ao lado dos programas.</translation>
    </message>
    <message>
        <source>The help text %1 cannot be read.</source>
        <translation>Não é possível ler o texto de ajuda %1.</translation>
    </message>
</context>
<context>
    <name>lumora::lmreg</name>
    <message>
        <source>About Zorvik Screensaver</source>
        <translation>Sobre o protetor de tela Zorvik</translation>
    </message>
    <message>
        <source>More screen savers, picture packs and the registration of your copy await you on our web site: click below.</source>
        <translation>Mais protetores de tela, pacotes de imagens e o registro da sua cópia esperam por você em nosso site: clique abaixo.</translation>
    </message>
    <message>
        <source>More screen savers</source>
        <translation>Mais protetores de tela</translation>
    </message>
    <message>
        <source>Opens the page of our other screen savers in your browser</source>
        <translation>Abre no navegador a página dos nossos outros protetores de tela</translation>
    </message>
    <message>
        <source>Picture packs</source>
        <translation>Pacotes de imagens</translation>
    </message>
    <message>
        <source>Opens the page of picture collections to show with this saver</source>
        <translation>Abre a página de coleções de imagens para exibir com este protetor</translation>
    </message>
    <message>
        <source>Register your copy</source>
        <translation>Registrar sua cópia</translation>
    </message>
    <message>
        <source>Opens the page where you register Zorvik Screensaver</source>
        <translation>Abre a página onde você registra o protetor de tela Zorvik</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Sair</translation>
    </message>
</context>
<context>
    <name>lumora::lmset</name>
    <message>
        <source>All pictures (%1)</source>
        <translation>Todas as imagens (%1)</translation>
    </message>
    <message>
        <source>Zorvik Screensaver setup</source>
        <translation>Configuração do protetor de tela Zorvik</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Click to edit other settings</source>
        <translation>Clique para editar outras configurações</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Display time (1000 to 20000 msec)</source>
        <translation>Tempo de exibição (1000 a 20000 ms)</translation>
    </message>
    <message>
        <source>Caption color</source>
        <translation>Cor da legenda</translation>
    </message>
    <message>
        <source>Image Display</source>
        <translation>Exibição de imagens</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>Ajustar à tela</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>Mostrar legenda</translation>
    </message>
    <message>
        <source>Tile images</source>
        <translation>Imagens lado a lado</translation>
    </message>
    <message>
        <source>Cycles thru images, showing 4 onscreen</source>
        <translation>Percorre as imagens, 4 na tela</translation>
    </message>
    <message>
        <source>Right click to delete an image</source>
        <translation>Clique com o botão direito para remover uma imagem</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Adicionar imagem</translation>
    </message>
    <message>
        <source>Put another image in the list</source>
        <translation>Coloca outra imagem na lista</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Put a folder in the list: each show takes the pictures it holds then</source>
        <translation>Coloca uma pasta na lista: cada apresentação usa as imagens que ela tiver no momento</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save curent settings</source>
        <translation>Salva as configurações atuais</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Leave without saving changes</source>
        <translation>Sair sem salvar as alterações</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Mais...</translation>
    </message>
    <message>
        <source>Shuffle, transitions and other extras</source>
        <translation>Ordem aleatória, transições e outros extras</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Caption color sample</source>
        <translation>Amostra da cor da legenda</translation>
    </message>
    <message>
        <source>  Version </source>
        <translation>  Versão </translation>
    </message>
    <message>
        <source>counting pictures</source>
        <translation>contando imagens</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 imagem</translation>
    </message>
    <message>
        <source>%L1 pictures</source>
        <translation>%L1 imagens</translation>
    </message>
    <message>
        <source>Counting the pictures of %1</source>
        <translation>Contando as imagens de %1</translation>
    </message>
    <message>
        <source>No pictures in %1</source>
        <translation>Nenhuma imagem em %1</translation>
    </message>
    <message>
        <source>Add images to screensaver list</source>
        <translation>Adicionar imagens à lista do protetor de tela</translation>
    </message>
    <message>
        <source> Image Files (bmp, jpg or gif)</source>
        <translation> Arquivos de imagem (bmp, jpg ou gif)</translation>
    </message>
    <message>
        <source>Add a folder to screensaver list</source>
        <translation>Adicionar uma pasta à lista do protetor de tela</translation>
    </message>
    <message>
        <source>%1 ends like the name of a picture, so the list would take it for one.
Rename the folder, or add its pictures with Add image.</source>
        <translation>%1 termina como o nome de uma imagem, então a lista a tomaria por uma.
Renomeie a pasta ou adicione as imagens dela com “Adicionar imagem”.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 não é uma pasta.</translation>
    </message>
    <message>
        <source>%1.
The folder was not added.</source>
        <translation>%1.
A pasta não foi adicionada.</translation>
    </message>
    <message>
        <source>%1 has folders in it. Add the pictures in them too?</source>
        <translation>%1 contém pastas. Adicionar também as imagens delas?</translation>
    </message>
    <message>
        <source>Remove this image from screensaver</source>
        <translation>Remover esta imagem do protetor de tela</translation>
    </message>
    <message>
        <source>

The file that could not be read was kept as %1</source>
        <translation>

O arquivo que não pôde ser lido foi guardado como %1</translation>
    </message>
    <message>
        <source>Current Screensaver options saved</source>
        <translation>Opções atuais do protetor de tela salvas</translation>
    </message>
    <message>
        <source>%1 saved.  Also make this the current screen saver?</source>
        <translation>%1 salvo.  Torná-lo também o protetor de tela atual?</translation>
    </message>
    <message>
        <source>%1 stored, but screen saver unchanged</source>
        <translation>%1 armazenado, mas o protetor de tela não foi alterado</translation>
    </message>
    <message>
        <source>Open Screensaver Options</source>
        <translation>Abrir opções do protetor de tela</translation>
    </message>
    <message>
        <source> Screensaver Option Files (*.csv)</source>
        <translation> Arquivos de opções do protetor de tela (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be read, and was not saved over because it could not be kept: %2</source>
        <translation>%1 não pôde ser lido e não foi sobrescrito porque não pôde ser guardado: %2</translation>
    </message>
</context>
</TS>
