<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="es">
<context>
    <name>AlumnoEnClase</name>
    <message>
        <source>Escribe tu nombre y tu grupo: tus comprobaciones se guardarán con ellos en la carpeta de la clase, para que las vea tu profesor.</source>
        <translation>Type your name and your class: your checks will be kept with them in the class&apos;s folder, for your teacher to see.</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Grupo (por ejemplo, 2.º B):</source>
        <translation>Class (for example, 8B):</translation>
    </message>
    <message>
        <source>EL NOMBRE Y EL GRUPO DEBEN TENER DE 1 A %1 LETRAS, SIN PUNTO AL FINAL NI LOS SIGNOS \ / : * ? &quot; &lt; &gt; |; EL GRUPO, SIN PARÉNTESIS</source>
        <translation>THE NAME AND THE CLASS MUST HAVE 1 TO %1 LETTERS, NO FULL STOP AT THE END AND NONE OF \ / : * ? &quot; &lt; &gt; |; THE CLASS, NO BRACKETS</translation>
    </message>
    <message>
        <source>TU NOMBRE SE USARÁ EN ESTA SESIÓN, PERO NO SE PODRÁ RECORDAR: NO SE PUEDEN GUARDAR LOS AJUSTES</source>
        <translation>YOUR NAME WILL BE USED IN THIS SESSION, BUT IT CANNOT BE REMEMBERED: THE SETTINGS CANNOT BE SAVED</translation>
    </message>
    <message>
        <source>ESTA COMPROBACIÓN NO SE HA GUARDADO EN TUS RESULTADOS: NO SE PUEDE ESCRIBIR %1. LAS ANTERIORES SIGUEN GUARDADAS</source>
        <translation>THIS CHECK HAS NOT BEEN KEPT IN YOUR RESULTS: %1 CANNOT BE WRITTEN. THE EARLIER ONES ARE STILL KEPT</translation>
    </message>
    <message>
        <source>TUS RESULTADOS NO SE PUEDEN LEER EN %1; ESTOS SON LOS DE ESTA SESIÓN</source>
        <translation>YOUR RESULTS CANNOT BE READ IN %1; THESE ARE THIS SESSION&apos;S</translation>
    </message>
    <message>
        <source>Pieza al azar (nivel %1, n.º %2)</source>
        <translation>Random piece (level %1, no. %2)</translation>
    </message>
    <message>
        <source>PARA ENTREGAR UN EJERCICIO HAY QUE DECIR QUIÉN ERES</source>
        <translation>TO HAND IN AN EXERCISE YOU MUST SAY WHO YOU ARE</translation>
    </message>
    <message>
        <source>YA ENTREGASTE «%1». ¿DESEAS SUSTITUIR AQUELLA ENTREGA POR ESTE DIBUJO?</source>
        <translation>YOU ALREADY HANDED IN “%1”. DO YOU WANT TO REPLACE THAT HAND-IN WITH THIS DRAWING?</translation>
    </message>
    <message>
        <source>«%1» NO SE HA ENTREGADO: NO SE PUEDE ESCRIBIR %2. LO QUE YA ESTABA ENTREGADO SIGUE COMO ESTABA</source>
        <translation>“%1” WAS NOT HANDED IN: %2 CANNOT BE WRITTEN. WHAT WAS ALREADY HANDED IN STAYS AS IT WAS</translation>
    </message>
    <message>
        <source>«%1» ENTREGADO</source>
        <translation>“%1” HANDED IN</translation>
    </message>
</context>
<context>
    <name>ColumnaComandos</name>
    <message>
        <source>Cargar</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Guardar Fichero</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Eliminar fichero</source>
        <translation>Delete file</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Cargar vistas</source>
        <translation>Load views</translation>
    </message>
    <message>
        <source>Cargar alzado</source>
        <translation>Load front view</translation>
    </message>
    <message>
        <source>Cargar planta</source>
        <translation>Load top view</translation>
    </message>
    <message>
        <source>Cargar perfil</source>
        <translation>Load side view</translation>
    </message>
    <message>
        <source>Cargar perspectiva</source>
        <translation>Load isometric drawing</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Nueva pieza</source>
        <translation>New piece</translation>
    </message>
    <message>
        <source>Compara el dibujo con la solución del ejercicio</source>
        <translation>Compares the drawing with the solution of the exercise</translation>
    </message>
    <message>
        <source>Borra todo el dibujo</source>
        <translation>Erases the whole drawing</translation>
    </message>
    <message>
        <source>Borrar todo</source>
        <translation>Erase all</translation>
    </message>
    <message>
        <source>Entregar</source>
        <translation>Hand in</translation>
    </message>
    <message>
        <source>Entrega al profesor el dibujo del ejercicio de la lista tal como está</source>
        <translation>Hands the drawing of the exercise in the list in to the teacher as it stands</translation>
    </message>
</context>
<context>
    <name>ColumnaFicheros</name>
    <message>
        <source>Ejercicio anterior</source>
        <translation>Previous exercise</translation>
    </message>
    <message>
        <source>Ejercicio siguiente</source>
        <translation>Next exercise</translation>
    </message>
    <message>
        <source>Lista de ejercicios</source>
        <translation>List of exercises</translation>
    </message>
    <message>
        <source>Escriba o elija el nombre del ejercicio</source>
        <translation>Type or choose the name of the exercise</translation>
    </message>
</context>
<context>
    <name>CursorRejilla</name>
    <message>
        <source>auxiliar oculta</source>
        <translation>construction line, not shown</translation>
    </message>
    <message>
        <source>continua</source>
        <translation>continuous</translation>
    </message>
    <message>
        <source>discontinua</source>
        <translation>dashed</translation>
    </message>
    <message>
        <source>auxiliar de puntos</source>
        <translation>dotted construction line</translation>
    </message>
    <message>
        <source>segmentos dibujados: %1</source>
        <translation>segments drawn: %1</translation>
    </message>
    <message>
        <source>Segmento</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Top view</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Side view</translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation>Isometric drawing</translation>
    </message>
    <message>
        <source>%1 %2 de %3</source>
        <translation>%1 %2 of %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two parts of what a screen reader reads, as &quot;Alzado, Segmento 3 de 24&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Dialogos</name>
    <message>
        <source>Pregunta</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>EditorCubos</name>
    <message>
        <source>Planta: clic sube, clic derecho baja</source>
        <translation>Top view: click raises, right-click lowers</translation>
    </message>
    <message>
        <source>altura %1</source>
        <translation>height %1</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Top view</translation>
    </message>
    <message>
        <source>frente</source>
        <extracomment>Below a grid of the piece&apos;s plan: the side the alzado shows.</extracomment>
        <translation>front</translation>
    </message>
    <message>
        <source>Capa (1 abajo): clic pone o quita un cubo</source>
        <translation>Layer (1 = bottom): click adds or removes a cube</translation>
    </message>
    <message>
        <source>Capa %1</source>
        <translation>Layer %1</translation>
    </message>
    <message>
        <source>Capa</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>capa %1, con cubo</source>
        <translation>layer %1, with a cube</translation>
    </message>
    <message>
        <source>capa %1, vacía</source>
        <translation>layer %1, empty</translation>
    </message>
    <message>
        <source>Flechas: llevan el cursor de una celda a otra</source>
        <translation>Arrows: move the cursor from cell to cell</translation>
    </message>
    <message>
        <source>Espacio, Intro: en la planta, sube la columna; en la capa, pone o quita el cubo</source>
        <translation>Space, Enter: on the plan, raises the column; on the layer, puts or takes the cube</translation>
    </message>
    <message>
        <source>Supr: en la planta, baja la columna</source>
        <translation>Delete: on the plan, lowers the column</translation>
    </message>
</context>
<context>
    <name>Figuras</name>
    <message>
        <source>FIGURA %1</source>
        <translation>FIGURE %1</translation>
    </message>
</context>
<context>
    <name>GraficoClase</name>
    <message>
        <source>Correcto a la primera</source>
        <translation>Right at the first check</translation>
    </message>
    <message>
        <source>Correcto después</source>
        <translation>Right later</translation>
    </message>
    <message>
        <source>Todavía no</source>
        <translation>Not yet</translation>
    </message>
    <message>
        <source>Gráfico de la clase</source>
        <translation>Chart of the class</translation>
    </message>
    <message>
        <source>Por ejercicio, cuántos alumnos acertaron a la primera, después o todavía no</source>
        <translation>For each exercise, how many pupils were right at the first check, later or not yet</translation>
    </message>
    <message>
        <source>Todavía no hay comprobaciones</source>
        <translation>No checks yet</translation>
    </message>
</context>
<context>
    <name>ImagenPieza3D</name>
    <message>
        <source>Pieza en 3D</source>
        <translation>3D piece</translation>
    </message>
    <message>
        <source>delante</source>
        <translation>the front</translation>
    </message>
    <message>
        <source>detrás</source>
        <translation>the back</translation>
    </message>
    <message>
        <source>la izquierda</source>
        <translation>the left</translation>
    </message>
    <message>
        <source>la derecha</source>
        <translation>the right</translation>
    </message>
    <message>
        <source>arriba</source>
        <translation>above</translation>
    </message>
    <message>
        <source>abajo</source>
        <translation>below</translation>
    </message>
    <message>
        <source>Vista desde %1</source>
        <extracomment>%1 and %2: the sides the piece is seen from, as &quot;delante&quot;, &quot;la izquierda&quot;, &quot;arriba&quot;</extracomment>
        <translation>View from %1</translation>
    </message>
    <message>
        <source>Vista desde %1 y %2</source>
        <translation>View from %1 and %2</translation>
    </message>
    <message>
        <source>, en la posición inicial</source>
        <translation>, in the starting position</translation>
    </message>
    <message>
        <source>, tamaño %1 %</source>
        <translation>, size %1%</translation>
    </message>
    <message>
        <source>, con las aristas ocultas</source>
        <translation>, with the hidden edges</translation>
    </message>
</context>
<context>
    <name>Impresion</name>
    <message>
        <source>HolA;</source>
        <extracomment>The first line of the printer&apos;s test page.</extracomment>
        <translation>HellO;</translation>
    </message>
    <message>
        <source>Adios;</source>
        <extracomment>The last line of the printer&apos;s test page.</extracomment>
        <translation>Goodbye;</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>LaminaVistas</name>
    <message>
        <source>ALZADO</source>
        <translation>FRONT VIEW</translation>
    </message>
    <message>
        <source>PLANTA</source>
        <translation>TOP VIEW</translation>
    </message>
    <message>
        <source>PERFIL</source>
        <translation>SIDE VIEW</translation>
    </message>
</context>
<context>
    <name>MarcaAlzado</name>
    <message>
        <source>A</source>
        <extracomment>The initial of &quot;alzado&quot;, the front view, beside the arrow pointing at the front.</extracomment>
        <translation>F</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source>EL FICHERO NO EXISTE</source>
        <translation>THE FILE DOES NOT EXIST</translation>
    </message>
    <message>
        <source>NO HAY NINGUN FICHERO SELECCIONADO</source>
        <translation>NO FILE IS SELECTED</translation>
    </message>
    <message>
        <source>OPERACION CANCELADA</source>
        <translation>OPERATION CANCELLED</translation>
    </message>
    <message>
        <source>EL FICHERO HA SIDO CREADO</source>
        <translation>THE FILE HAS BEEN CREATED</translation>
    </message>
    <message>
        <source>EL FICHERO YA EXISTE. ¿DESEA SOBREESCRIBIR EL FICHERO?</source>
        <translation>THE FILE ALREADY EXISTS. DO YOU WANT TO OVERWRITE THE FILE?</translation>
    </message>
    <message>
        <source>¿ESTA SEGURO DE QUERER ELIMINAR EL FICHERO?</source>
        <translation>ARE YOU SURE YOU WANT TO DELETE THE FILE?</translation>
    </message>
    <message>
        <source>Introduzca el nombre del fichero</source>
        <translation>Type the name of the file</translation>
    </message>
    <message>
        <source>EL FICHERO NO TIENE UN FORMATO VALIDO O NO SE PUEDE LEER</source>
        <translation>THE FILE IS NOT IN A VALID FORMAT OR CANNOT BE READ</translation>
    </message>
    <message>
        <source>NO SE HA PODIDO GUARDAR EL FICHERO</source>
        <translation>THE FILE COULD NOT BE SAVED</translation>
    </message>
    <message>
        <source>NO SE HA PODIDO ELIMINAR EL FICHERO</source>
        <translation>THE FILE COULD NOT BE DELETED</translation>
    </message>
    <message>
        <source>NO SE ENCUENTRA LA CARPETA DE DATOS: </source>
        <extracomment>Followed by the folder&apos;s path.</extracomment>
        <translation>THE DATA FOLDER CANNOT BE FOUND: </translation>
    </message>
    <message>
        <source>NOMBRE DE FICHERO NO VALIDO: NO PUEDE SER . NI .. NI CONTENER \ / : * ? &quot; &lt; &gt; | NI CARACTERES ESPECIALES</source>
        <translation>FILE NAME NOT VALID: IT CANNOT BE . OR .. OR CONTAIN \ / : * ? &quot; &lt; &gt; | OR SPECIAL CHARACTERS</translation>
    </message>
    <message>
        <source>NO SE PUEDE LEER LA CARPETA DE DATOS: </source>
        <extracomment>Followed by the folder&apos;s path.</extracomment>
        <translation>THE DATA FOLDER CANNOT BE READ: </translation>
    </message>
</context>
<context>
    <name>MensajesDibujo</name>
    <message>
        <source>NO SE PUEDEN DIBUJAR MAS DE 50 LINEAS Y 50 CIRCULOS</source>
        <translation>YOU CANNOT DRAW MORE THAN 50 LINES AND 50 CIRCLES</translation>
    </message>
    <message>
        <source>LA ESCALA NO ES UN NUMERO VALIDO</source>
        <translation>THE SCALE IS NOT A VALID NUMBER</translation>
    </message>
</context>
<context>
    <name>Modos</name>
    <message>
        <source>Dibujar</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Círculo</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Seleccionar</source>
        <translation>Select</translation>
    </message>
</context>
<context>
    <name>MotorPerspectivas</name>
    <message>
        <source>CONTINUAR</source>
        <translation>CONTINUE</translation>
    </message>
    <message>
        <source>DETENER</source>
        <translation>STOP</translation>
    </message>
</context>
<context>
    <name>Nombres</name>
    <message>
        <source>VISTAS</source>
        <translation>VIEWS</translation>
    </message>
    <message>
        <source>VISTAS (IMPRIMIR)</source>
        <translation>VIEWS (PRINT)</translation>
    </message>
    <message>
        <source>NUEVA PIEZA</source>
        <translation>NEW PIECE</translation>
    </message>
    <message>
        <source>VISTAS 2</source>
        <translation>VIEWS 2</translation>
    </message>
    <message>
        <source>DIBUJAR</source>
        <translation>DRAW</translation>
    </message>
    <message>
        <source>PERSPECTIVAS</source>
        <translation>PICTORIAL DRAWINGS</translation>
    </message>
    <message>
        <source>ESCALAS</source>
        <translation>SCALES</translation>
    </message>
    <message>
        <source>PIEZA EN 3D</source>
        <translation>3D PIECE</translation>
    </message>
    <message>
        <source>RESULTADOS DE LA CLASE</source>
        <translation>CLASS RESULTS</translation>
    </message>
    <message>
        <source>CONSTRUIR LA PIEZA</source>
        <translation>BUILD THE PIECE</translation>
    </message>
    <message>
        <source>HOJA DE EJERCICIOS</source>
        <translation>WORKSHEET</translation>
    </message>
</context>
<context>
    <name>PanelPractica</name>
    <message>
        <source>Nivel %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Nivel de la pieza al azar</source>
        <translation>Level of the random piece</translation>
    </message>
    <message>
        <source>Pieza al azar</source>
        <translation>Random piece</translation>
    </message>
    <message>
        <source>Ver en 3D</source>
        <translation>View in 3D</translation>
    </message>
    <message>
        <source>Muestra la pieza del ejercicio en tres dimensiones</source>
        <translation>Shows the piece of the exercise in three dimensions</translation>
    </message>
    <message>
        <source>Mis resultados</source>
        <translation>My results</translation>
    </message>
    <message>
        <source>Dice qué ejercicios se han comprobado en esta sesión</source>
        <translation>Tells which exercises have been checked in this session</translation>
    </message>
    <message>
        <source>Todavía no se ha comprobado ningún ejercicio.</source>
        <translation>No exercise has been checked yet.</translation>
    </message>
    <message>
        <source>Opciones del alumno</source>
        <translation>Pupil options</translation>
    </message>
    <message>
        <source>Fija qué puede cargar el alumno en el ejercicio de la lista, si se le ofrece «Mostrar errores» y cuándo puede ver la pieza en 3D</source>
        <translation>Sets what the pupil can load in the exercise chosen in the list, whether ‘Show mistakes’ is offered and when the 3D piece can be seen</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n comprobaciones; correcto en la %2.ª</source>
        <translation>
            <numerusform>%1: %n check; correct on check %2</numerusform>
            <numerusform>%1: %n checks; correct on check %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n comprobaciones; todavía no es correcto</source>
        <translation>
            <numerusform>%1: %n check; not correct yet</numerusform>
            <numerusform>%1: %n checks; not correct yet</numerusform>
        </translation>
    </message>
    <message>
        <source>1: de 2 a 4 cubos, todos apoyados; 2: de 5 a 10, con un voladizo o una arista oculta; 3: más de 8, con aristas ocultas en dos vistas</source>
        <translation>1: 2 to 4 cubes, all resting; 2: 5 to 10, with an overhang or a hidden edge; 3: more than 8, with hidden edges in two views</translation>
    </message>
    <message>
        <source>Dice con qué nombre y grupo se guardan tus comprobaciones, y lo cambia</source>
        <translation>Tells under which name and class your checks are kept, and changes it</translation>
    </message>
    <message>
        <source>¿Quién eres?</source>
        <translation>Who are you?</translation>
    </message>
    <message>
        <source>Alumno: sin nombre</source>
        <translation>Pupil: no name</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Alumno: %1</source>
        <translation>Pupil: %1</translation>
    </message>
    <message>
        <source>Construir la pieza</source>
        <translation>Build the piece</translation>
    </message>
    <message>
        <source>Construye con cubos una pieza que tenga las vistas del ejercicio</source>
        <translation>Builds with cubes a piece that has the exercise&apos;s views</translation>
    </message>
    <message>
        <source>Crea un ejercicio nuevo con una pieza al azar del nivel elegido, o con la del número escrito al lado</source>
        <translation>Makes a new exercise of a random piece of the chosen level, or of the one whose number is typed beside it</translation>
    </message>
    <message>
        <source>n.º</source>
        <extracomment>The short label inside the field of a random piece&apos;s number.</extracomment>
        <translation>no.</translation>
    </message>
    <message>
        <source>Vacío, una pieza nueva; con el número de una pieza, esa misma pieza en cualquier equipo</source>
        <translation>Empty, a new piece; with a piece&apos;s number, that same piece on any machine</translation>
    </message>
    <message>
        <source>Número de la pieza al azar</source>
        <translation>Number of the random piece</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Parent Directory</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Create New Folder</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>List View</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detail View</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Recent Places</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>My Computer</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date Modified</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>RejillaCubos</name>
    <message>
        <source>Fila %1, columna %2: %3</source>
        <translation>Row %1, column %2: %3</translation>
    </message>
</context>
<context>
    <name>RotuloVeredicto</name>
    <message>
        <source>EJERCICIO CORRECTO</source>
        <translation>EXERCISE CORRECT</translation>
    </message>
    <message>
        <source>EJERCICIO INCORRECTO</source>
        <translation>EXERCISE INCORRECT</translation>
    </message>
    <message>
        <source>EJERCICIO INCORRECTO 2</source>
        <translation>EXERCISE INCORRECT 2</translation>
    </message>
</context>
<context>
    <name>SuperficiePuntos</name>
    <message>
        <source>empieza aquí el trazo</source>
        <translation>the stroke starts here</translation>
    </message>
    <message>
        <source>trazos: %1</source>
        <translation>strokes: %1</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Point</translation>
    </message>
</context>
<context>
    <name>TablaClase</name>
    <message>
        <source>Total (% de alumnos con el ejercicio correcto)</source>
        <translation>Total (% of pupils with the exercise right)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1.ª de %2</source>
        <extracomment>The check that was first right, of the checks made: &quot;2.ª de 3&quot;.</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>no (%1)</source>
        <extracomment>Not yet right, after so many checks.</extracomment>
        <translation>no (%1)</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Handed in.</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>%1 · E</source>
        <translation>%1 · H</translation>
    </message>
    <message>
        <source>Sin comprobar</source>
        <translation>Not checked</translation>
    </message>
    <message numerus="yes">
        <source>Correcto en la %1.ª de %n comprobaciones</source>
        <translation>
            <numerusform>Right at check %1 of %n</numerusform>
            <numerusform>Right at check %1 of %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n comprobaciones; todavía no es correcto</source>
        <translation>
            <numerusform>%n check; not right yet</numerusform>
            <numerusform>%n checks; not right yet</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; entregado: doble clic para verlo</source>
        <translation>%1; handed in: double-click to see it</translation>
    </message>
    <message>
        <source>Alumno</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Ejercicios correctos de cada alumno</source>
        <translation>Exercises each pupil got right</translation>
    </message>
</context>
<context>
    <name>TableroVistas2</name>
    <message>
        <source>Dibujar</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Anular Dibujar</source>
        <translation>Stop Drawing</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Anular Borrar</source>
        <translation>Stop Erasing</translation>
    </message>
</context>
<context>
    <name>Teclado</name>
    <message>
        <source>Tab, Mayús+Tab: el control siguiente o el anterior</source>
        <translation>Tab, Shift+Tab: the next or the previous control</translation>
    </message>
    <message>
        <source>Espacio: pulsa el botón o marca la casilla que tiene el foco</source>
        <translation>Space: presses the button or ticks the box that has the focus</translation>
    </message>
    <message>
        <source>Intro: pulsa el botón que tiene el foco</source>
        <translation>Enter: presses the button that has the focus</translation>
    </message>
    <message>
        <source>Escape: cierra la ventana</source>
        <translation>Escape: closes the window</translation>
    </message>
    <message>
        <source>F1: esta ayuda</source>
        <translation>F1: this help</translation>
    </message>
</context>
<context>
    <name>VentanaDibujo</name>
    <message>
        <source>Dibujar</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Anular dibujar</source>
        <translation>Stop drawing</translation>
    </message>
    <message>
        <source>Círculo</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Anular Dibujar Circulo</source>
        <translation>Stop Drawing Circles</translation>
    </message>
    <message>
        <source>Borrar elemento</source>
        <translation>Erase item</translation>
    </message>
    <message>
        <source>Borrar selección</source>
        <translation>Erase selection</translation>
    </message>
    <message>
        <source>Borrar todo</source>
        <translation>Erase all</translation>
    </message>
    <message>
        <source>Redibujar</source>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>Mostrar cuadricula</source>
        <translation>Show grid</translation>
    </message>
    <message>
        <source>Cargar fichero</source>
        <translation>Load file</translation>
    </message>
    <message>
        <source>Guardar fichero</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Eliminar fichero</source>
        <translation>Delete file</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Tablero de dibujo</source>
        <translation>Drawing board</translation>
    </message>
    <message>
        <source>Dibujar líneas</source>
        <translation>Draw lines</translation>
    </message>
    <message>
        <source>Cada punto que se pulse en el tablero se une con una línea al anterior</source>
        <translation>Each point you click on the board is joined to the one before by a line</translation>
    </message>
    <message>
        <source>Anular dibujar líneas</source>
        <translation>Stop drawing lines</translation>
    </message>
    <message>
        <source>Deja de dibujar líneas</source>
        <translation>Stops drawing lines</translation>
    </message>
    <message>
        <source>Dibujar círculos</source>
        <translation>Draw circles</translation>
    </message>
    <message>
        <source>El primer punto que se pulse es el centro y el segundo da el radio</source>
        <translation>The first point you click is the centre and the second gives the radius</translation>
    </message>
    <message>
        <source>Deja de dibujar círculos</source>
        <translation>Stops drawing circles</translation>
    </message>
    <message>
        <source>Borra la línea entre los dos puntos que se pulsen o el círculo de ese centro y radio</source>
        <translation>Erases the line between the two points you click, or the circle with that centre and radius</translation>
    </message>
    <message>
        <source>Borra lo que queda dentro del rectángulo entre los dos puntos que se pulsen</source>
        <translation>Erases everything inside the rectangle between the two points you click</translation>
    </message>
    <message>
        <source>Borra todo el dibujo</source>
        <translation>Erases the whole drawing</translation>
    </message>
    <message>
        <source>Dibuja de nuevo todo lo que guarda el tablero</source>
        <translation>Draws again everything the board keeps</translation>
    </message>
    <message>
        <source>Dibuja los puntos de la cuadrícula</source>
        <translation>Draws the points of the grid</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Coordenada X</source>
        <translation>X coordinate</translation>
    </message>
    <message>
        <source>Coordenada Y</source>
        <translation>Y coordinate</translation>
    </message>
    <message>
        <source>Flechas: llevan el cursor del tablero a otro punto de la cuadrícula</source>
        <translation>Arrows: move the board&apos;s cursor to another point of the grid</translation>
    </message>
    <message>
        <source>Espacio, Intro: en el tablero, lo que hace un clic en el cursor</source>
        <translation>Space, Enter: on the board, what a click at the cursor does</translation>
    </message>
</context>
<context>
    <name>VentanaVistas</name>
    <message>
        <source>Ocultar líneas auxiliares</source>
        <translation>Hide construction lines</translation>
    </message>
    <message>
        <source>Mostrar errores</source>
        <translation>Show mistakes</translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation>Result of the check</translation>
    </message>
    <message>
        <source>Fichero cargado</source>
        <translation>File loaded</translation>
    </message>
    <message>
        <source>Señala los segmentos erróneos después de comprobar</source>
        <translation>Marks the wrong segments after checking</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Top view</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Side view</translation>
    </message>
    <message>
        <source>EL EJERCICIO NO TIENE FICHA DE SU PIEZA: SUS OPCIONES DEL ALUMNO NO SE PUEDEN FIJAR</source>
        <translation>THE EXERCISE HAS NO RECORD OF ITS PIECE: ITS PUPIL OPTIONS CANNOT BE SET</translation>
    </message>
    <message>
        <source>EL ALUMNO SOLO PUEDE CARGAR LA PERSPECTIVA HASTA QUE SE GUARDEN DE NUEVO SUS OPCIONES</source>
        <translation>PUPILS CAN LOAD ONLY THE PICTORIAL DRAWING UNTIL ITS OPTIONS ARE SAVED AGAIN</translation>
    </message>
    <message>
        <source>LAS OPCIONES DEL ALUMNO DE ESTE EJERCICIO ESTÁN DAÑADAS: SOLO SE CARGA LA PERSPECTIVA. EL PROFESOR DEBE GUARDARLAS DE NUEVO</source>
        <translation>THIS EXERCISE&apos;S PUPIL OPTIONS ARE DAMAGED: ONLY THE PICTORIAL DRAWING IS LOADED. THE TEACHER MUST SAVE THEM AGAIN</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO NO SE PUEDE LEER.</source>
        <translation>THE RECORD OF THIS EXERCISE&apos;S PIECE CANNOT BE READ.</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: LE FALTAN LÍNEAS.</source>
        <translation>THE RECORD OF THIS EXERCISE&apos;S PIECE IS DAMAGED: LINES ARE MISSING.</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: SOBRA SU LÍNEA %1.</source>
        <translation>THE RECORD OF THIS EXERCISE&apos;S PIECE IS DAMAGED: ITS LINE %1 SHOULD NOT BE THERE.</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO ESTÁ DAÑADA: SU LÍNEA %1 NO ES UNA LÍNEA «%2» VÁLIDA.</source>
        <extracomment>%2 is the key the line must start with, as &quot;CARGAR&quot;.</extracomment>
        <translation>THE RECORD OF THIS EXERCISE&apos;S PIECE IS DAMAGED: ITS LINE %1 IS NOT A VALID “%2” LINE.</translation>
    </message>
    <message>
        <source>LA FICHA DE LA PIEZA DE ESTE EJERCICIO NO SE PUEDE LEER NI SUSTITUIR: NO ES UN FICHERO NORMAL. BÓRRELA: %1</source>
        <translation>THE RECORD OF THIS EXERCISE&apos;S PIECE CANNOT BE READ OR REPLACED: IT IS NOT AN ORDINARY FILE. DELETE IT: %1</translation>
    </message>
    <message>
        <source>¿DESEA ESCRIBIR DE NUEVO SUS OPCIONES DEL ALUMNO?</source>
        <translation>DO YOU WANT TO WRITE ITS PUPIL OPTIONS AGAIN?</translation>
    </message>
    <message>
        <source>OTRO PROGRAMA HA CAMBIADO ESTE EJERCICIO DESDE QUE SE ABRIERON SUS OPCIONES. ¿DESEA GUARDAR ESTAS OPCIONES PARA EL EJERCICIO TAL COMO ESTÁ AHORA?</source>
        <translation>ANOTHER PROGRAM HAS CHANGED THIS EXERCISE SINCE ITS OPTIONS WERE OPENED. DO YOU WANT TO SAVE THESE OPTIONS FOR THE EXERCISE AS IT NOW STANDS?</translation>
    </message>
    <message>
        <source>Con el teclado: Tab tras «Cargar» entra en las rejillas, las flechas mueven el cursor y Espacio hace un clic. F1: todas las teclas</source>
        <translation>With the keyboard: Tab after “Load” enters the grids, the arrows move the cursor and Space clicks. F1: all the keys</translation>
    </message>
    <message>
        <source>Tras «Cargar», Tab entra en las rejillas; Tab y Mayús+Tab pasan de una vista a otra</source>
        <translation>After “Load”, Tab enters the grids; Tab and Shift+Tab go from one view to the next</translation>
    </message>
    <message>
        <source>Flechas: llevan el cursor de la rejilla al lugar más cercano en esa dirección</source>
        <translation>Arrows: move the grid&apos;s cursor to the nearest place that way</translation>
    </message>
    <message>
        <source>Espacio, Intro: en una rejilla, lo que hace un clic en el cursor</source>
        <translation>Space, Enter: in a grid, what a click at the cursor does</translation>
    </message>
    <message>
        <source>ALZADO %1</source>
        <translation>FRONT VIEW %1</translation>
    </message>
    <message>
        <source>PLANTA %1</source>
        <translation>TOP VIEW %1</translation>
    </message>
    <message>
        <source>PERFIL %1</source>
        <translation>SIDE VIEW %1</translation>
    </message>
    <message>
        <source>PERSPECTIVA %1</source>
        <translation>PERSPECTIVE %1</translation>
    </message>
    <message>
        <source>FALTAN LÍNEAS POR DIBUJAR: %1</source>
        <translation>LINES STILL TO DRAW: %1</translation>
    </message>
    <message>
        <source>ELIGE EN LA LISTA EL EJERCICIO QUE ENTREGAS: SOLO SE ENTREGAN LOS EJERCICIOS DE LA LISTA</source>
        <translation>CHOOSE IN THE LIST THE EXERCISE YOU ARE HANDING IN: ONLY THE EXERCISES OF THE LIST ARE HANDED IN</translation>
    </message>
    <message>
        <source>Entrega de %1: %2</source>
        <translation>Hand-in of %1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No se conocen las vistas de este ejercicio</source>
        <translation>The views of this exercise are not known</translation>
    </message>
    <message>
        <source>Carga antes un ejercicio</source>
        <translation>Load an exercise first</translation>
    </message>
    <message>
        <source>%1 (construir la pieza)</source>
        <extracomment>The session&apos;s record of the reverse exercise: %1 is the exercise&apos;s name.</extracomment>
        <translation>%1 (build the piece)</translation>
    </message>
</context>
<context>
    <name>basVistas</name>
    <message>
        <source>EL IDIOMA ELEGIDO NO SE PODRÁ RECORDAR: NO SE PUEDEN GUARDAR LOS AJUSTES EN %1</source>
        <translation>THE LANGUAGE CHOSEN CANNOT BE REMEMBERED: THE SETTINGS CANNOT BE SAVED IN %1</translation>
    </message>
    <message>
        <source>Uso: %1 [--datos CARPETA] [--idioma CÓDIGO] [--help] [--version]
  --datos CARPETA   la carpeta de las carpetas de ejercicios (si no, la
                    variable KALDOVIA_DATOS o la carpeta del programa)
  --idioma CÓDIGO   el idioma de esta sesión: %2
  --help            muestra esta ayuda
  --version         muestra la versión del programa
</source>
        <translation>Usage: %1 [--datos FOLDER] [--idioma CODE] [--help] [--version]
  --datos FOLDER    the folder that holds the exercise folders (otherwise
                    the variable KALDOVIA_DATOS or the program&apos;s folder)
  --idioma CODE     the language of this session: %2
  --help            shows this help
  --version         shows the program&apos;s version
</translation>
    </message>
    <message>
        <source>%1: opción no válida: %2</source>
        <translation>%1: invalid option: %2</translation>
    </message>
</context>
<context>
    <name>frmAjustes</name>
    <message>
        <source>Opciones del alumno</source>
        <translation>Pupil options</translation>
    </message>
    <message>
        <source>El alumno puede cargar</source>
        <translation>The pupil can load</translation>
    </message>
    <message>
        <source>Vistas</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Top view</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Side view</translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation>Isometric drawing</translation>
    </message>
    <message>
        <source>Ofrecer «Mostrar errores»</source>
        <translation>Offer ‘Show mistakes’</translation>
    </message>
    <message>
        <source>La pieza en 3D se puede ver:</source>
        <translation>The 3D piece can be seen:</translation>
    </message>
    <message>
        <source>Nunca</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Después de comprobar</source>
        <translation>After checking</translation>
    </message>
    <message>
        <source>Siempre</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Tras una comprobación incorrecta, el alumno ve en rojo las líneas que ha dibujado mal y cuántas le faltan en cada vista; las que faltan no se dibujan nunca.</source>
        <translation>After a wrong check, the pupil sees in red the lines drawn wrong and how many are missing in each view; the missing ones are never drawn.</translation>
    </message>
</context>
<context>
    <name>frmConstruirPieza</name>
    <message>
        <source>Alzado</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Side view</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Top view</translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation>Result of the check</translation>
    </message>
    <message>
        <source>Tu pieza (arrástrala para girarla)</source>
        <translation>Your piece (drag it to turn it)</translation>
    </message>
    <message>
        <source>Mostrar errores</source>
        <translation>Show mistakes</translation>
    </message>
    <message>
        <source>Señala en las vistas los segmentos en que difiere tu pieza después de comprobar</source>
        <translation>After a check, marks in the views the segments where your piece differs</translation>
    </message>
    <message>
        <source>Ejercicio</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Ver la pieza</source>
        <translation>See the piece</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Compara las vistas de tu pieza con las del ejercicio</source>
        <translation>Compares the views of your piece with the exercise&apos;s</translation>
    </message>
    <message>
        <source>Quita todos los cubos</source>
        <translation>Takes every cube away</translation>
    </message>
    <message>
        <source>Muestra en 3D la pieza del profesor</source>
        <translation>Shows the teacher&apos;s piece in 3D</translation>
    </message>
    <message>
        <source>Ctrl+Z, Ctrl+Y: deshacen y rehacen el último cambio</source>
        <translation>Ctrl+Z, Ctrl+Y: undo and redo the last change</translation>
    </message>
    <message>
        <source>TU PIEZA NO ES LA DEL PROFESOR, PERO TIENE LAS MISMAS TRES VISTAS: TAMBIÉN ES CORRECTA</source>
        <translation>YOUR PIECE IS NOT THE TEACHER&apos;S, BUT IT HAS THE SAME THREE VIEWS: IT IS RIGHT TOO</translation>
    </message>
    <message>
        <source>ALZADO</source>
        <translation>FRONT VIEW</translation>
    </message>
    <message>
        <source>PLANTA</source>
        <translation>TOP VIEW</translation>
    </message>
    <message>
        <source>PERFIL</source>
        <translation>SIDE VIEW</translation>
    </message>
    <message>
        <source>LAS VISTAS DE TU PIEZA NO SON LAS DEL EJERCICIO: NO COINCIDEN %1</source>
        <translation>THE VIEWS OF YOUR PIECE ARE NOT THE EXERCISE&apos;S: THESE DIFFER: %1</translation>
    </message>
    <message>
        <source>¿DESEA QUITAR TODOS LOS CUBOS DE LA PIEZA?</source>
        <translation>DO YOU WANT TO TAKE EVERY CUBE OFF THE PIECE?</translation>
    </message>
</context>
<context>
    <name>frmEscalas</name>
    <message>
        <source>Realidad</source>
        <translation>Real size</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Scale drawing</translation>
    </message>
    <message>
        <source>Escalas:</source>
        <translation>Scales:</translation>
    </message>
    <message>
        <source>Escala:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Escalar</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Dibuja en el plano las líneas del tablero a esta escala</source>
        <translation>Draws the lines of the board on the scale drawing at this scale</translation>
    </message>
    <message>
        <source>El factor de escala que usa Escalar</source>
        <translation>The scale factor that Scale uses</translation>
    </message>
    <message>
        <source>Dibuja en el plano las líneas del tablero a la escala escrita</source>
        <translation>Draws the lines of the board on the scale drawing at the scale typed in</translation>
    </message>
    <message>
        <source>Borrar plano</source>
        <translation>Erase scale drawing</translation>
    </message>
</context>
<context>
    <name>frmHojaEjercicios</name>
    <message>
        <source>Ejercicios de la hoja (Espacio marca o desmarca):</source>
        <translation>Exercises on the worksheet (Space ticks or clears):</translation>
    </message>
    <message>
        <source>Ejercicios de la hoja</source>
        <translation>Exercises on the worksheet</translation>
    </message>
    <message>
        <source>Los ejercicios marcados van en la hoja, en el orden de la lista</source>
        <translation>The ticked exercises go on the worksheet, in the order of the list</translation>
    </message>
    <message>
        <source>Piezas al azar</source>
        <translation>Random pieces</translation>
    </message>
    <message>
        <source>Cuántas piezas al azar</source>
        <translation>How many random pieces</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Añade a la lista piezas al azar del nivel elegido, cada una con su número</source>
        <translation>Adds random pieces of the chosen level to the list, each with its number</translation>
    </message>
    <message>
        <source>La hoja da dibujado</source>
        <translation>The worksheet gives drawn</translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation>Isometric drawing</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Top view</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Side view</translation>
    </message>
    <message>
        <source>Lo que no se da lo dibuja el alumno</source>
        <translation>What is not given, the pupil draws</translation>
    </message>
    <message>
        <source>Con las soluciones</source>
        <translation>With the solutions</translation>
    </message>
    <message>
        <source>Tras los ejercicios, una hoja con la solución de cada uno</source>
        <translation>After the exercises, a sheet with the solution of each</translation>
    </message>
    <message>
        <source>Ejercicios en la hoja</source>
        <translation>Exercises on the worksheet</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Espacio: en la lista, marca o desmarca el ejercicio</source>
        <translation>Space: in the list, ticks or clears the exercise</translation>
    </message>
    <message>
        <source>Marca lo que da la hoja: sin nada dibujado no hay ejercicio.</source>
        <translation>Tick what the worksheet gives: with nothing drawn there is no exercise.</translation>
    </message>
    <message numerus="yes">
        <source>%n ejercicios en la hoja.</source>
        <translation>
            <numerusform>%n exercise on the worksheet.</numerusform>
            <numerusform>%n exercises on the worksheet.</numerusform>
        </translation>
    </message>
    <message>
        <source>NO SE PUEDE HACER LA HOJA: «%1»: %2</source>
        <extracomment>%1 is the exercise&apos;s name; %2 what is wrong with its file.</extracomment>
        <translation>THE WORKSHEET CANNOT BE MADE: “%1”: %2</translation>
    </message>
    <message>
        <source>Ejercicio %1 de %2</source>
        <translation>Exercise %1 of %2</translation>
    </message>
    <message>
        <source>IMPOSIBLE IMPRIMIR LA HOJA: NO HAY IMPRESORA PREDETERMINADA O NO HA ACEPTADO EL TRABAJO</source>
        <translation>CANNOT PRINT THE WORKSHEET: THERE IS NO DEFAULT PRINTER OR IT DID NOT ACCEPT THE JOB</translation>
    </message>
    <message>
        <source>Hoja de ejercicios</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>IMPOSIBLE GUARDAR LA HOJA EN %1</source>
        <translation>THE WORKSHEET CANNOT BE SAVED IN %1</translation>
    </message>
</context>
<context>
    <name>frmPerspectivas</name>
    <message>
        <source>Ocultar vistas</source>
        <translation>Hide views</translation>
    </message>
    <message>
        <source>Tiempo (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>LIMPIAR LA PANTALLA</source>
        <translation>CLEAR THE SCREEN</translation>
    </message>
    <message>
        <source>EJECUTAR</source>
        <translation>RUN</translation>
    </message>
    <message>
        <source>Valor de tiempo incorrecto</source>
        <translation>Time value not valid</translation>
    </message>
    <message>
        <source>Dibujo de la figura</source>
        <translation>Drawing of the figure</translation>
    </message>
    <message>
        <source>Vistas de la figura</source>
        <translation>Views of the figure</translation>
    </message>
    <message>
        <source>Segundos entre dos pasos de la animación</source>
        <translation>Seconds between two steps of the animation</translation>
    </message>
</context>
<context>
    <name>frmPieza</name>
    <message>
        <source>Alzado</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Side view</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Top view</translation>
    </message>
    <message>
        <source>Perspectiva</source>
        <translation>Isometric drawing</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Cubos: %1. Trazos del ejercicio de VISTAS 2: %2</source>
        <translation>Cubes: %1. Strokes of the VIEWS 2 exercise: %2</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <extracomment>Strokes used out of those the exercise can hold: &quot;12 de 50&quot;.</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>más de %1, no se puede guardar</source>
        <translation>more than %1, cannot be saved</translation>
    </message>
    <message>
        <source>LA PIEZA NO TIENE NINGUN CUBO</source>
        <translation>THE PIECE HAS NO CUBES</translation>
    </message>
    <message>
        <source>LA PIEZA NECESITA MAS TRAZOS DE LOS QUE CABEN EN VISTAS 2 (%1): NO SE PUEDE GUARDAR</source>
        <translation>THE PIECE NEEDS MORE STROKES THAN FIT IN VIEWS 2 (%1): IT CANNOT BE SAVED</translation>
    </message>
    <message>
        <source>NO SE HA PODIDO GUARDAR EL EJERCICIO DE VISTAS 2, ASI QUE TAMPOCO SE HA GUARDADO EL DE VISTAS: LA PIEZA NO SE HA GUARDADO</source>
        <translation>THE VIEWS 2 EXERCISE COULD NOT BE SAVED, SO THE VIEWS ONE HAS NOT BEEN SAVED EITHER: THE PIECE HAS NOT BEEN SAVED</translation>
    </message>
    <message>
        <source>LA PIEZA SE HA GUARDADO EN VISTAS, PERO NO SE HA PODIDO GUARDAR EN VISTAS 2</source>
        <translation>THE PIECE HAS BEEN SAVED IN VIEWS, BUT IT COULD NOT BE SAVED IN VIEWS 2</translation>
    </message>
    <message>
        <source>LA PIEZA TIENE UN HUECO QUE NO SE VE EN NINGUN DIBUJO DEL EJERCICIO: EL ALUMNO SOLO PODRA VERLO EN LA VISTA 3D</source>
        <translation>THE PIECE HAS A HOLE THAT CANNOT BE SEEN IN ANY DRAWING OF THE EXERCISE: THE PUPIL WILL ONLY BE ABLE TO SEE IT IN THE 3D VIEW</translation>
    </message>
</context>
<context>
    <name>frmPieza3D</name>
    <message>
        <source>Posición inicial</source>
        <translation>Starting position</translation>
    </message>
    <message>
        <source>Vuelve a ver la pieza como en la perspectiva del ejercicio</source>
        <translation>Shows the piece again as in the exercise&apos;s isometric drawing</translation>
    </message>
    <message>
        <source>Ver aristas ocultas</source>
        <translation>Show hidden edges</translation>
    </message>
    <message>
        <source>Flechas: giran la pieza</source>
        <translation>Arrows: turn the piece</translation>
    </message>
    <message>
        <source>+, -: la acercan y la alejan</source>
        <translation>+, -: zoom in and out</translation>
    </message>
    <message>
        <source>Alzado</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Top view</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Side view</translation>
    </message>
    <message>
        <source>Gira la pieza hasta verla de frente</source>
        <translation>Turns the piece until it is seen from the front</translation>
    </message>
    <message>
        <source>Gira la pieza hasta verla desde arriba</source>
        <translation>Turns the piece until it is seen from above</translation>
    </message>
    <message>
        <source>Gira la pieza hasta verla desde la izquierda</source>
        <translation>Turns the piece until it is seen from the left</translation>
    </message>
    <message>
        <source>1, 2, 3: la giran hasta el alzado, la planta y el perfil; 0: hasta la posición inicial</source>
        <translation>1, 2, 3: turn it to the front, top and side views; 0: to the starting position</translation>
    </message>
    <message>
        <source>No se conoce la pieza de este ejercicio</source>
        <translation>The piece of this exercise is not known</translation>
    </message>
    <message>
        <source>El profesor no ofrece la pieza en 3D en este ejercicio</source>
        <translation>The teacher does not offer the 3D piece in this exercise</translation>
    </message>
    <message>
        <source>La pieza en 3D se podrá ver después de comprobar</source>
        <translation>You will be able to see the 3D piece after checking</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>DIBUJAR PERSPECTIVAS</source>
        <translation>DRAW PICTORIALS</translation>
    </message>
    <message>
        <source>PERSPECTIVAS Y VISTAS</source>
        <translation>PICTORIALS AND VIEWS</translation>
    </message>
    <message>
        <source>PRUEBAS</source>
        <translation>TESTS</translation>
    </message>
    <message>
        <source>DIBUJAR</source>
        <translation>DRAW</translation>
    </message>
    <message>
        <source>ESCALAS</source>
        <translation>SCALES</translation>
    </message>
    <message>
        <source>SALIR</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>DIBUJO TÉCNICO</source>
        <translation>TECHNICAL DRAWING</translation>
    </message>
    <message>
        <source>Vistas y perspectivas para Educación Secundaria</source>
        <translation>Views and pictorial drawing for Secondary School</translation>
    </message>
    <message>
        <source>Sistema diédrico, perspectiva isométrica y caballera</source>
        <translation>Orthographic views, isometric and cavalier oblique projection</translation>
    </message>
    <message>
        <source>Versión 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Software libre con licencia MIT</source>
        <translation>Free software under the MIT licence</translation>
    </message>
    <message>
        <source>Proyecto KALDOVIA</source>
        <translation>KALDOVIA Project</translation>
    </message>
    <message>
        <source>Idioma (al volver a abrir el programa):</source>
        <translation>Language (when the program is opened again):</translation>
    </message>
    <message>
        <source>Figuras que se dibujan paso a paso en perspectiva</source>
        <translation>Figures drawn step by step as pictorial drawings</translation>
    </message>
    <message>
        <source>Dibujar las vistas de una pieza en perspectiva isométrica</source>
        <translation>Draw the views of a piece shown in isometric projection</translation>
    </message>
    <message>
        <source>Unir puntos para dibujar las vistas de una pieza</source>
        <translation>Join points to draw the views of a piece</translation>
    </message>
    <message>
        <source>Dibujar líneas y círculos sobre una cuadrícula</source>
        <translation>Draw lines and circles on a grid</translation>
    </message>
    <message>
        <source>Dibujar y ver el dibujo a escala en un plano</source>
        <translation>Draw and see the drawing to scale on a scale drawing</translation>
    </message>
    <message>
        <source>Cerrar el programa</source>
        <translation>Close the program</translation>
    </message>
    <message>
        <source>Emblema del programa: un cubo en perspectiva isométrica</source>
        <translation>Emblem of the program: a cube in isometric projection</translation>
    </message>
    <message>
        <source>Menú, Mayús+F10: elegir el idioma</source>
        <translation>Menu, Shift+F10: choose the language</translation>
    </message>
    <message>
        <source>RESULTADOS DE LA CLASE</source>
        <translation>CLASS RESULTS</translation>
    </message>
    <message>
        <source>Las comprobaciones y entregas de los alumnos en la carpeta de datos</source>
        <translation>The pupils&apos; checks and hand-ins in the data folder</translation>
    </message>
</context>
<context>
    <name>frmResultadosClase</name>
    <message>
        <source>sin límite</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source>&amp;Grupo:</source>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <source>&amp;Desde:</source>
        <translation>&amp;From:</translation>
    </message>
    <message>
        <source>&amp;Hasta:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>Resultados de la clase</source>
        <translation>Class results</translation>
    </message>
    <message>
        <source>Una fila por alumno y una columna por ejercicio; Intro o doble clic abre la entrega</source>
        <translation>A row per pupil and a column per exercise; Enter or a double click opens the hand-in</translation>
    </message>
    <message>
        <source>«2.ª de 3»: correcto en la 2.ª de 3 comprobaciones; «no (3)»: 3 comprobaciones, todavía no es correcto; «E»: entregado, doble clic para verlo.</source>
        <translation>“2 of 3”: right at the 2nd of 3 checks; “no (3)”: 3 checks, not right yet; “H”: handed in, double-click to see it.</translation>
    </message>
    <message>
        <source>Actualizar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Lee de nuevo los resultados de la carpeta de la clase</source>
        <translation>Reads the results of the class&apos;s folder again</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Guarda la tabla para una hoja de cálculo</source>
        <translation>Saves the table for a spreadsheet</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Imprime la tabla y el gráfico</source>
        <translation>Prints the table and the chart</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Guarda la tabla y el gráfico en un PDF</source>
        <translation>Saves the table and the chart as a PDF</translation>
    </message>
    <message>
        <source>Borrar alumno</source>
        <translation>Delete pupil</translation>
    </message>
    <message>
        <source>Borra las comprobaciones y entregas del alumno elegido</source>
        <translation>Deletes the checks and hand-ins of the chosen pupil</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>LA CARPETA DE RESULTADOS DE LA CLASE NO SE PUEDE LEER: %1</source>
        <translation>THE CLASS&apos;S RESULTS FOLDER CANNOT BE READ: %1</translation>
    </message>
    <message>
        <source>Todos los grupos</source>
        <translation>All groups</translation>
    </message>
    <message numerus="yes">
        <source>%n LÍNEAS DE LOS RESULTADOS ESTÁN DAÑADAS Y NO SE HAN CONTADO.</source>
        <translation>
            <numerusform>%n LINE OF THE RESULTS IS DAMAGED AND WAS NOT COUNTED.</numerusform>
            <numerusform>%n LINES OF THE RESULTS ARE DAMAGED AND WERE NOT COUNTED.</numerusform>
        </translation>
    </message>
    <message>
        <source>LOS RESULTADOS DE %1 NO SE PUEDEN LEER: %2</source>
        <translation>THE RESULTS OF %1 CANNOT BE READ: %2</translation>
    </message>
    <message>
        <source>%1 NO HA ENTREGADO «%2»</source>
        <translation>%1 HAS NOT HANDED IN “%2”</translation>
    </message>
    <message>
        <source>LA ENTREGA NO SE PUEDE LEER: %1</source>
        <translation>THE HAND-IN CANNOT BE READ: %1</translation>
    </message>
    <message>
        <source>ELIJA EN LA TABLA EL ALUMNO CUYOS RESULTADOS DESEA BORRAR</source>
        <translation>CHOOSE IN THE TABLE THE PUPIL WHOSE RESULTS YOU WANT TO DELETE</translation>
    </message>
    <message>
        <source>¿DESEA BORRAR TODAS LAS COMPROBACIONES Y ENTREGAS DE %1? NO SE PODRÁN RECUPERAR</source>
        <translation>DO YOU WANT TO DELETE ALL THE CHECKS AND HAND-INS OF %1? THEY CANNOT BE RECOVERED</translation>
    </message>
    <message>
        <source>NO SE HA PODIDO BORRAR TODO LO DE %1 EN %2: LO QUE QUEDA SIGUE COMO ESTABA</source>
        <translation>NOT EVERYTHING OF %1 IN %2 COULD BE DELETED: WHAT IS LEFT STAYS AS IT WAS</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>IMPOSIBLE GUARDAR LA TABLA EN %1</source>
        <translation>THE TABLE CANNOT BE SAVED IN %1</translation>
    </message>
    <message>
        <source>IMPOSIBLE IMPRIMIR: NO HAY IMPRESORA PREDETERMINADA O NO HA ACEPTADO EL TRABAJO</source>
        <translation>CANNOT PRINT: THERE IS NO DEFAULT PRINTER OR IT DID NOT ACCEPT THE JOB</translation>
    </message>
    <message>
        <source>%1 (%2; desde %3 hasta %4)</source>
        <translation>%1 (%2; from %3 to %4)</translation>
    </message>
    <message>
        <source>Intro, doble clic: abre la entrega de la casilla elegida</source>
        <translation>Enter, double click: opens the hand-in of the chosen cell</translation>
    </message>
    <message>
        <source>Flechas: de una casilla a otra de la tabla</source>
        <translation>Arrows: from one cell of the table to another</translation>
    </message>
</context>
<context>
    <name>frmVistasIsoImprimir</name>
    <message>
        <source>Ocultar líneas auxiliares</source>
        <translation>Hide construction lines</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Imposible imprimir el formulario.</source>
        <translation>Unable to print the sheet.</translation>
    </message>
    <message>
        <source>Imposible guardar el formulario en %1.</source>
        <translation>Unable to save the sheet in %1.</translation>
    </message>
    <message>
        <source>Ejercicio</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation>Result of the check</translation>
    </message>
    <message>
        <source>Fichero cargado</source>
        <translation>File loaded</translation>
    </message>
    <message>
        <source>Imprimir una página de prueba</source>
        <translation>Print a test page</translation>
    </message>
    <message>
        <source>Con la solución</source>
        <translation>With the solution</translation>
    </message>
    <message>
        <source>Añade una segunda hoja con la solución del ejercicio</source>
        <translation>Adds a second sheet with the exercise&apos;s solution</translation>
    </message>
    <message>
        <source>SOLUCIÓN</source>
        <translation>SOLUTION</translation>
    </message>
</context>
<context>
    <name>frmVistasIsometrico</name>
    <message>
        <source>Ocultar líneas auxiliares</source>
        <translation>Hide construction lines</translation>
    </message>
    <message>
        <source>Hoja de ejercicios</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Imprime o guarda en PDF varios ejercicios de la lista o piezas al azar, con sus soluciones</source>
        <translation>Prints or saves as PDF several exercises of the list or random pieces, with their solutions</translation>
    </message>
</context>
<context>
    <name>frmVistasIsometrico2</name>
    <message>
        <source>Deshacer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ocultar puntos</source>
        <translation>Hide points</translation>
    </message>
    <message>
        <source>Trazos dibujados</source>
        <translation>Strokes drawn</translation>
    </message>
    <message>
        <source>Une con trazos los puntos que se pulsen, uno tras otro</source>
        <translation>Joins the points you click with strokes, one after another</translation>
    </message>
    <message>
        <source>Borra el trazo entre los dos puntos que se pulsen</source>
        <translation>Erases the stroke between the two points you click</translation>
    </message>
    <message>
        <source>Quita el último trazo dibujado</source>
        <translation>Removes the last stroke drawn</translation>
    </message>
    <message>
        <source>EJERCICIO INCORRECTO</source>
        <translation>EXERCISE INCORRECT</translation>
    </message>
    <message>
        <source>puntos</source>
        <translation>points</translation>
    </message>
    <message>
        <source>segmentos</source>
        <translation>segments</translation>
    </message>
</context>
</TS>
