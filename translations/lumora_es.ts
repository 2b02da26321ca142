<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>XSCREENSAVER_WINDOW=&quot;%1&quot; names no window</source>
        <translation>XSCREENSAVER_WINDOW=&quot;%1&quot; no designa ninguna ventana</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 needs a window id</source>
        <translation>%1 necesita un identificador de ventana</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation>«%1» inesperado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a window id</source>
        <translation>«%1» no es un identificador de ventana</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise %APPDATA%\Lumora\lumora.ini, first copied from a
lumora.ini beside the programs when there is one. Both programs use the same
file.
</source>
        <translation>Configuración: &quot;lumora.ini&quot; junto a los programas cuando puede escribir en esa
carpeta (o en el archivo); si no, %APPDATA%\Lumora\lumora.ini, copiado primero
de un lumora.ini junto a los programas si lo hay. Ambos programas usan el mismo
archivo.
</translation>
    </message>
    <message>
        <source>Settings: &quot;lumora.ini&quot; beside the programs when that folder (or the file) is
writable for you, otherwise $XDG_CONFIG_HOME/lumora/lumora.ini
(~/.config/lumora/lumora.ini), first copied from a lumora.ini beside the
programs when there is one. Both programs use the same file.
</source>
        <translation>Configuración: &quot;lumora.ini&quot; junto a los programas cuando puede escribir en esa
carpeta (o en el archivo); si no, $XDG_CONFIG_HOME/lumora/lumora.ini
(~/.config/lumora/lumora.ini), copiado primero de un lumora.ini junto a los
programas si lo hay. Ambos programas usan el mismo archivo.
</translation>
    </message>
    <message>
        <source>Usage: lumorasetup
       lumorasetup --help | --version

Opens the settings dialog of the Lumora screen saver.

</source>
        <translation>Uso: lumorasetup
     lumorasetup --help | --version

Abre el cuadro de configuración del protector de pantalla Lumora.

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
        <translation>Un protector de pantalla que muestra imágenes en presentación.
  /S              mostrar la presentación en cada pantalla; una tecla o el ratón
                  la termina
  /C              abrir el cuadro de configuración (como lumorasetup)
  /P              terminar enseguida: no hay vista previa
                  Solo cuentan los dos primeros caracteres (/s, /c:123); todo lo
                  demás termina enseguida.
</translation>
    </message>
    <message>
        <source>  --help          show this text
  --version       show the version

</source>
        <translation>  --help          mostrar este texto
  --version       mostrar la versión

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
        <translation>  --root          mostrar la presentación en la ventana que indica
                  XSCREENSAVER_WINDOW, o en la ventana raíz; el anfitrión
                  (XScreenSaver, mate-screensaver) la termina
  --window-id ID  mostrar la presentación en la ventana ID (decimal, o hexadecimal
                  tras 0x); -root y -window-id ID también valen; con
                  XSCREENSAVER_WINDOW definido, /S la muestra en esa ventana
  --install-xscreensaver
                  hacer de Lumora el único protector de ~/.xscreensaver
  --uninstall-xscreensaver
                  devolver ~/.xscreensaver tal como estaba antes
</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válido</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Se ha sobrepasado el final del archivo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o el archivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No se encontró la ruta de acceso</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagen no válida</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Se ha seleccionado Cancelar.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Error definido por la aplicación o el objeto</translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>To choose pictures, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save, which makes this file.</source>
        <translation>Para elegir imágenes, ejecute lumorasetup (Lumora Screen Saver Settings en el menú), añádalas con «Añadir imagen» y pulse «Guardar», que crea este archivo.</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

It looked for its settings in %1, and there is no such file.

%2</source>
        <translation>Lumora aún no tiene imágenes que mostrar.

Buscó su configuración en %1 y ese archivo no existe.

%2</translation>
    </message>
    <message>
        <source>Lumora has no pictures to show yet.

Its settings in %1 list no pictures.

To choose some, run lumorasetup (Lumora Screen Saver Settings in the menu) or lumora /C, add them with Add image and press Save.</source>
        <translation>Lumora aún no tiene imágenes que mostrar.

Su configuración en %1 no incluye imágenes.

Para elegir algunas, ejecute lumorasetup (Lumora Screen Saver Settings en el menú) o lumora /C, añádalas con «Añadir imagen» y pulse «Guardar».</translation>
    </message>
    <message>
        <source>Lumora cannot read its settings in %1:
%2

To choose pictures again, run lumorasetup (Lumora Screen Saver Settings in the menu), add them with Add image and press Save.</source>
        <translation>Lumora no puede leer su configuración en %1:
%2

Para volver a elegir imágenes, ejecute lumorasetup (Lumora Screen Saver Settings en el menú), añádalas con «Añadir imagen» y pulse «Guardar».</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>Line %1 is too long to be part of a settings file</source>
        <translation>La línea %1 es demasiado larga para un archivo de configuración</translation>
    </message>
    <message>
        <source>Not a settings file (it holds a NUL byte)</source>
        <translation>No es un archivo de configuración (contiene un byte NUL)</translation>
    </message>
    <message>
        <source>Too large to be a settings file</source>
        <translation>Demasiado grande para ser un archivo de configuración</translation>
    </message>
    <message>
        <source>Overflow: %1 is out of range (%2)</source>
        <translation>Desbordamiento: %1 está fuera del intervalo (%2)</translation>
    </message>
    <message>
        <source>Type mismatch: %1 is not a number (%2)</source>
        <translation>No coinciden los tipos: %1 no es un número (%2)</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>contiene un salto de línea</translation>
    </message>
    <message>
        <source>it holds a NUL character</source>
        <translation>contiene un carácter NUL</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: %2</source>
        <translation>%1 no se puede guardar en un archivo de configuración: %2</translation>
    </message>
    <message>
        <source>it holds a double quote and needs quotes</source>
        <translation>contiene comillas dobles y necesitaría comillas</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>es demasiado largo</translation>
    </message>
    <message>
        <source>The caption heading</source>
        <translation>El título de la leyenda</translation>
    </message>
    <message>
        <source>it is longer than a path can be</source>
        <translation>es más largo de lo que puede ser una ruta</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a settings file: it is out of range (%2)</source>
        <translation>%1 no se puede guardar en un archivo de configuración: fuera del intervalo (%2)</translation>
    </message>
    <message>
        <source>the stretch option</source>
        <translation>la opción de ajuste</translation>
    </message>
    <message>
        <source>the display time</source>
        <translation>el tiempo de visualización</translation>
    </message>
    <message>
        <source>the caption option</source>
        <translation>la opción de leyenda</translation>
    </message>
    <message>
        <source>the picture count</source>
        <translation>el número de imágenes</translation>
    </message>
    <message>
        <source>Type mismatch: the picture count is not a number (%1)</source>
        <translation>No coinciden los tipos: el número de imágenes no es un número (%1)</translation>
    </message>
    <message>
        <source>Subscript out of range: the picture count is negative (%1)</source>
        <translation>Subíndice fuera del intervalo: el número de imágenes es negativo (%1)</translation>
    </message>
    <message>
        <source>the reserved value</source>
        <translation>el valor reservado</translation>
    </message>
    <message>
        <source>the caption colour</source>
        <translation>el color de la leyenda</translation>
    </message>
    <message>
        <source>the tile option</source>
        <translation>la opción de mosaico</translation>
    </message>
    <message>
        <source>a reserved value</source>
        <translation>un valor reservado</translation>
    </message>
    <message>
        <source>The stretch option</source>
        <translation>La opción de ajuste</translation>
    </message>
    <message>
        <source>The display time</source>
        <translation>El tiempo de visualización</translation>
    </message>
    <message>
        <source>The caption option</source>
        <translation>La opción de leyenda</translation>
    </message>
    <message>
        <source>The picture path %1</source>
        <translation>La ruta de imagen %1</translation>
    </message>
    <message>
        <source>The caption of picture %1</source>
        <translation>La leyenda de la imagen %1</translation>
    </message>
    <message>
        <source>Line %1 holds a picture path of %2 bytes, longer than any file name can be</source>
        <translation>La línea %1 contiene una ruta de imagen de %2 bytes, más larga de lo que puede ser cualquier nombre de archivo</translation>
    </message>
</context>
<context>
    <name>PictureList</name>
    <message>
        <source>Looking for pictures in %1</source>
        <translation>Buscando imágenes en %1</translation>
    </message>
    <message>
        <source>Adding pictures: %1 of %2</source>
        <translation>Añadiendo imágenes: %1 de %2</translation>
    </message>
    <message>
        <source>%1.
The picture was not added.</source>
        <translation>%1.
La imagen no se añadió.</translation>
    </message>
    <message>
        <source>This file is not a picture that can be shown, and was not added:</source>
        <translation>Este archivo no es una imagen que se pueda mostrar y no se añadió:</translation>
    </message>
    <message>
        <source>These %1 files are not pictures that can be shown, and were not added:</source>
        <translation>Estos %1 archivos no son imágenes que se puedan mostrar y no se añadieron:</translation>
    </message>
    <message>
        <source>
(and %1 more)</source>
        <translation>
(y %1 más)</translation>
    </message>
    <message>
        <source>
Pictures are read from %1 files.</source>
        <translation>
Se leen imágenes de archivos %1.</translation>
    </message>
    <message>
        <source>Adding stopped after 1 picture.</source>
        <translation>La adición se detuvo tras 1 imagen.</translation>
    </message>
    <message>
        <source>Adding stopped after %1 pictures.</source>
        <translation>La adición se detuvo tras %1 imágenes.</translation>
    </message>
</context>
<context>
    <name>Saver</name>
    <message>
        <source>A host&apos;s window is an X window: this needs an X display</source>
        <translation>La ventana de un anfitrión es una ventana X: hace falta una pantalla X</translation>
    </message>
    <message>
        <source>Cannot use window 0x%1</source>
        <translation>No se puede usar la ventana 0x%1</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>%1  *** %2 *** not found</source>
        <translation>%1  *** %2 *** no encontrado</translation>
    </message>
    <message>
        <source>%1  *** %2 *** cannot be shown</source>
        <translation>%1  *** %2 *** no se puede mostrar</translation>
    </message>
    <message>
        <source>There are no pictures to show.</source>
        <translation>No hay imágenes que mostrar.</translation>
    </message>
    <message>
        <source>Add some with lumorasetup or lumora /C.</source>
        <translation>Añada algunas con lumorasetup o lumora /C.</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Written, but the folder could not be synced to the disk</source>
        <translation>Escrito, pero la carpeta no se pudo sincronizar con el disco</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;</source>
        <translation>No se puede abrir la pantalla X «%1»</translation>
    </message>
    <message>
        <source>There is no window %1 on this display</source>
        <translation>No hay ninguna ventana %1 en esta pantalla</translation>
    </message>
    <message>
        <source>Window %1 takes input only: nothing can be drawn in it</source>
        <translation>La ventana %1 solo recibe entrada: no se puede dibujar nada en ella</translation>
    </message>
    <message>
        <source>Window 0x%1 cannot be used: a host&apos;s window is an X window</source>
        <translation>No se puede usar la ventana 0x%1: la ventana de un anfitrión es una ventana X</translation>
    </message>
</context>
<context>
    <name>XScreenSaver</name>
    <message>
        <source>Another program keeps rewriting the file; nothing was changed. Try again when it is done</source>
        <translation>Otro programa sigue reescribiendo el archivo; no se cambió nada. Vuelva a intentarlo cuando termine</translation>
    </message>
    <message>
        <source>%1: Lumora added and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1: Lumora añadido y seleccionado, modo «Only One Screen Saver»; el archivo tal como estaba se guarda en %2 (lumora --uninstall-xscreensaver lo devuelve). Si XScreenSaver está en marcha: xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>%1: Lumora was listed; enabled and selected, mode &quot;Only One Screen Saver&quot;; the file as it was is kept in %2 (lumora --uninstall-xscreensaver gives it back). If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>%1: Lumora ya figuraba; activado y seleccionado, modo «Only One Screen Saver»; el archivo tal como estaba se guarda en %2 (lumora --uninstall-xscreensaver lo devuelve). Si XScreenSaver está en marcha: xscreensaver-command -restart</translation>
    </message>
    <message>
        <source>No backup of the file before lumora --install-xscreensaver; nothing was changed</source>
        <translation>No hay copia del archivo de antes de lumora --install-xscreensaver; no se cambió nada</translation>
    </message>
    <message>
        <source>%1 is gone; nothing to give back</source>
        <translation>%1 ya no existe; no hay nada que devolver</translation>
    </message>
    <message>
        <source>%1: removed, as Lumora made it</source>
        <translation>%1: eliminado, ya que lo creó Lumora</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver</source>
        <translation>%1: Lumora quitado, el resto como estaba antes de lumora --install-xscreensaver</translation>
    </message>
    <message>
        <source>%1: Lumora taken out, the rest as it was before lumora --install-xscreensaver, with the changes since</source>
        <translation>%1: Lumora quitado, el resto como estaba antes de lumora --install-xscreensaver, con los cambios posteriores</translation>
    </message>
    <message>
        <source>. If XScreenSaver is running: xscreensaver-command -restart</source>
        <translation>. Si XScreenSaver está en marcha: xscreensaver-command -restart</translation>
    </message>
</context>
<context>
    <name>lumora::ExtrasDialog</name>
    <message>
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Shuffle the pictures</source>
        <translation>Orden aleatorio de las imágenes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Crossfade</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Desplazamiento y zoom</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transición</translation>
    </message>
    <message>
        <source>Transition time</source>
        <translation>Duración de la transición</translation>
    </message>
    <message>
        <source>Transition time in milliseconds</source>
        <translation>Duración de la transición en milisegundos</translation>
    </message>
    <message>
        <source>Show the date the photo was taken</source>
        <translation>Mostrar la fecha en que se tomó la foto</translation>
    </message>
    <message>
        <source>Pictures on every screen</source>
        <translation>Imágenes en todas las pantallas</translation>
    </message>
    <message>
        <source>Black background</source>
        <translation>Fondo negro</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Mantener las proporciones</translation>
    </message>
    <message>
        <source>Each show begins</source>
        <translation>Cada presentación empieza</translation>
    </message>
    <message>
        <source>Where it stopped, under a saver manager</source>
        <translation>Donde se detuvo, con un gestor de protectores</translation>
    </message>
    <message>
        <source>Where the last show stopped</source>
        <translation>Donde se detuvo la última presentación</translation>
    </message>
    <message>
        <source>At the first picture</source>
        <translation>En la primera imagen</translation>
    </message>
    <message>
        <source>Saver managers such as XScreenSaver restart the show every few minutes: going on where it stopped shows the whole list over time</source>
        <translation>Los gestores como XScreenSaver reinician la presentación cada pocos minutos: seguir donde se detuvo muestra toda la lista con el tiempo</translation>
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
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>lumora::HelpWindow</name>
    <message>
        <source>Lumora Help</source>
        <translation>Ayuda de Lumora</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>The help text is not installed: lumorahlp.txt was not found in share/lumora beside the programs.</source>
        <translation>El texto de ayuda no está instalado: no se encontró lumorahlp.txt en share/lumora junto a los programas.</translation>
    </message>
    <message>
        <source>The help text %1 cannot be read.</source>
        <translation>No se puede leer el texto de ayuda %1.</translation>
    </message>
</context>
<context>
    <name>lumora::lmreg</name>
    <message>
        <source>About Zorvik Screensaver</source>
        <translation>Acerca del protector de pantalla Zorvik</translation>
    </message>
    <message>
        <source>More screen savers, picture packs and the registration of your copy await you on our web site: click below.</source>
        <translation>Más protectores de pantalla, paquetes de imágenes y el registro de su copia le esperan en nuestro sitio web: haga clic abajo.</translation>
    </message>
    <message>
        <source>More screen savers</source>
        <translation>Más protectores</translation>
    </message>
    <message>
        <source>Opens the page of our other screen savers in your browser</source>
        <translation>Abre en su navegador la página de nuestros otros protectores de pantalla</translation>
    </message>
    <message>
        <source>Picture packs</source>
        <translation>Paquetes de imágenes</translation>
    </message>
    <message>
        <source>Opens the page of picture collections to show with this saver</source>
        <translation>Abre la página de colecciones de imágenes para este protector</translation>
    </message>
    <message>
        <source>Register your copy</source>
        <translation>Registrar su copia</translation>
    </message>
    <message>
        <source>Opens the page where you register Zorvik Screensaver</source>
        <translation>Abre la página donde se registra el protector de pantalla Zorvik</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Salir</translation>
    </message>
</context>
<context>
    <name>lumora::lmset</name>
    <message>
        <source>All pictures (%1)</source>
        <translation>Todas las imágenes (%1)</translation>
    </message>
    <message>
        <source>Zorvik Screensaver setup</source>
        <translation>Configuración del protector de pantalla Zorvik</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Click to edit other settings</source>
        <translation>Haga clic para editar otra configuración</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Display time (1000 to 20000 msec)</source>
        <translation>Tiempo de visualización (1000 a 20000 ms)</translation>
    </message>
    <message>
        <source>Caption color</source>
        <translation>Color de la leyenda</translation>
    </message>
    <message>
        <source>Image Display</source>
        <translation>Presentación de imágenes</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>Ajustar al tamaño</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>Mostrar leyenda</translation>
    </message>
    <message>
        <source>Tile images</source>
        <translation>Imágenes en mosaico</translation>
    </message>
    <message>
        <source>Cycles thru images, showing 4 onscreen</source>
        <translation>Recorre las imágenes, 4 en pantalla</translation>
    </message>
    <message>
        <source>Right click to delete an image</source>
        <translation>Clic derecho para eliminar una imagen</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>Put another image in the list</source>
        <translation>Añade otra imagen a la lista</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Put a folder in the list: each show takes the pictures it holds then</source>
        <translation>Añade una carpeta a la lista: cada presentación toma las imágenes que contenga en ese momento</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save curent settings</source>
        <translation>Guarda la configuración actual</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Leave without saving changes</source>
        <translation>Salir sin guardar los cambios</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Más...</translation>
    </message>
    <message>
        <source>Shuffle, transitions and other extras</source>
        <translation>Orden aleatorio, transiciones y otros extras</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Caption color sample</source>
        <translation>Muestra del color de la leyenda</translation>
    </message>
    <message>
        <source>  Version </source>
        <translation>  Versión </translation>
    </message>
    <message>
        <source>counting pictures</source>
        <translation>contando imágenes</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 imagen</translation>
    </message>
    <message>
        <source>%L1 pictures</source>
        <translation>%L1 imágenes</translation>
    </message>
    <message>
        <source>Counting the pictures of %1</source>
        <translation>Contando las imágenes de %1</translation>
    </message>
    <message>
        <source>No pictures in %1</source>
        <translation>No hay imágenes en %1</translation>
    </message>
    <message>
        <source>Add images to screensaver list</source>
        <translation>Añadir imágenes a la lista del protector</translation>
    </message>
    <message>
        <source> Image Files (bmp, jpg or gif)</source>
        <translation> Archivos de imagen (bmp, jpg o gif)</translation>
    </message>
    <message>
        <source>Add a folder to screensaver list</source>
        <translation>Añadir una carpeta a la lista del protector</translation>
    </message>
    <message>
        <source>%1 ends like the name of a picture, so the list would take it for one.
Rename the folder, or add its pictures with Add image.</source>
        <translation>%1 termina como el nombre de una imagen, así que la lista lo tomaría por una.
Cambie el nombre de la carpeta o añada sus imágenes con «Añadir imagen».</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>%1.
The folder was not added.</source>
        <translation>%1.
La carpeta no se añadió.</translation>
    </message>
    <message>
        <source>%1 has folders in it. Add the pictures in them too?</source>
        <translation>%1 contiene carpetas. ¿Añadir también las imágenes que contienen?</translation>
    </message>
    <message>
        <source>Remove this image from screensaver</source>
        <translation>Quitar esta imagen del protector de pantalla</translation>
    </message>
    <message>
        <source>

The file that could not be read was kept as %1</source>
        <translation>

El archivo que no se pudo leer se guardó como %1</translation>
    </message>
    <message>
        <source>Current Screensaver options saved</source>
        <translation>Opciones actuales del protector de pantalla guardadas</translation>
    </message>
    <message>
        <source>%1 saved.  Also make this the current screen saver?</source>
        <translation>%1 guardado.  ¿Convertirlo también en el protector de pantalla actual?</translation>
    </message>
    <message>
        <source>%1 stored, but screen saver unchanged</source>
        <translation>%1 guardado, pero el protector de pantalla no cambia</translation>
    </message>
    <message>
        <source>Open Screensaver Options</source>
        <translation>Abrir opciones del protector de pantalla</translation>
    </message>
    <message>
        <source> Screensaver Option Files (*.csv)</source>
        <translation> Archivos de opciones del protector (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be read, and was not saved over because it could not be kept: %2</source>
        <translation>%1 no se pudo leer, y no se sobrescribió porque no se pudo conservar: %2</translation>
    </message>
</context>
</TS>
