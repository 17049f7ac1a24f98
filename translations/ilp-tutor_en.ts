<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>PlotCommand</name>
    <message>
        <source>--time-limit: нужно положительное число секунд.</source>
        <translation>--time-limit: a positive number of seconds is needed.</translation>
    </message>
    <message>
        <source>Использование:
  ilp-tutor plot ФАЙЛ.tsk [--min | --max] [--method N] [--max-passes N] [--exact]
                 [--decimal-separator C] [--step K | --all] [--lang ru|en]
                 --out РИСУНОК.svg|РИСУНОК.png

Решает задачу с двумя переменными и рисует её область, целые точки, целевую функцию
и отсечения. Формат рисунка — по расширению: .svg или .png (иначе PNG).
  --min            минимизировать (по умолчанию — как указано в файле)
  --max            максимизировать, что бы ни было указано в файле
  --method N       метод решения вместо указанного в файле (1–5, как в solve)
  --max-passes N   предел числа проходов с отсечениями (по умолчанию 1000);
                   у методов 3 и 4 предел постоянный (42)
  --exact          точная арифметика, как в solve --exact и в окне
  --decimal-separator C  десятичный разделитель подписей, «.» или «,»
                   (по умолчанию — из региональных настроек)
  --step K         рисунок шага K: 0 — до первого отсечения, 1…N — отсечение K,
                   N + 1 — итог (по умолчанию итог)
  --all            рисунки всех шагов: РИСУНОК-0.svg, РИСУНОК-1.svg, …
  --out ФАЙЛ       куда записать рисунок
  --lang ru|en     язык подписей и сообщений (по умолчанию — по локали)
Имена записанных файлов выводятся в стандартный вывод. Код завершения: 0 — рисунки
записаны, 2 — неверные параметры, файл не прочитан, в задаче не две переменные или
рисунок не удалось записать.
</source>
        <translation>Usage:
  ilp-tutor plot FILE.tsk [--min | --max] [--method N] [--max-passes N] [--exact]
                 [--decimal-separator C] [--step K | --all] [--lang ru|en]
                 --out PICTURE.svg|PICTURE.png

Solves a problem with two variables and draws its region, the integer points, the objective
function and the cuts. The picture&apos;s format follows the extension: .svg or .png (else PNG).
  --min            minimize (by default as the file says)
  --max            maximize, whatever the file says
  --method N       the method of solution instead of the file&apos;s (1–5, as in solve)
  --max-passes N   the limit of passes with cuts (1000 by default); the
                   methods 3 and 4 have a fixed limit (42)
  --exact          exact arithmetic, as solve --exact and the window do
  --decimal-separator C  the decimal separator of the captions, “.” or “,”
                   (by default the regional settings&apos;)
  --step K         the picture of step K: 0 — before the first cut, 1…N — cut K,
                   N + 1 — the result (the result by default)
  --all            the pictures of all steps: PICTURE-0.svg, PICTURE-1.svg, …
  --out FILE       where to write the picture
  --lang ru|en     the language of captions and messages (by default the locale&apos;s)
The names of the files written go to standard output. Exit status: 0 the pictures were
written, 2 bad options, a file that cannot be read, a problem without two variables or a
picture that cannot be written.
</translation>
    </message>
    <message>
        <source>Справка:</source>
        <translation>Help:</translation>
    </message>
    <message>
        <source>--method: нужен номер метода от 1 до 5.</source>
        <translation>--method: expected a method number from 1 to 5.</translation>
    </message>
    <message>
        <source>--max-passes: нужно целое число не меньше 1.</source>
        <translation>--max-passes: expected a whole number of at least 1.</translation>
    </message>
    <message>
        <source>--step: нужен номер шага, целое число от 0.</source>
        <translation>--step: expected a step number, a whole number from 0.</translation>
    </message>
    <message>
        <source>после --out нужно имя файла рисунка.</source>
        <translation>--out needs the name of the picture file.</translation>
    </message>
    <message>
        <source>--decimal-separator: нужна точка «.» или запятая «,».</source>
        <translation>--decimal-separator: expected a point “.” or a comma “,”.</translation>
    </message>
    <message>
        <source>--lang: нужно ru или en.</source>
        <translation>--lang: expected ru or en.</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>unknown option “%1”.</translation>
    </message>
    <message>
        <source>указано больше одного файла задачи.</source>
        <translation>more than one problem file given.</translation>
    </message>
    <message>
        <source>не указан файл задачи.</source>
        <translation>no problem file given.</translation>
    </message>
    <message>
        <source>не указан файл рисунка (--out).</source>
        <translation>no picture file given (--out).</translation>
    </message>
    <message>
        <source>--step и --all вместе не указываются.</source>
        <translation>--step and --all cannot be given together.</translation>
    </message>
    <message>
        <source>файл задачи не прочитан.</source>
        <translation>the problem file could not be read.</translation>
    </message>
    <message>
        <source>в файле нет метода решения; укажите его параметром --method N.</source>
        <translation>the file names no method; give one with --method N.</translation>
    </message>
    <message>
        <source>рисунок строится только для задач с двумя переменными, а в «%1» их %2.</source>
        <translation>a picture can be drawn only for a problem with two variables, and “%1” has %2.</translation>
    </message>
    <message>
        <source>задача не решена</source>
        <translation>the problem was not solved</translation>
    </message>
    <message>
        <source>истекло время (%1 с): записано рисунков %2 из %3.</source>
        <translation>the time (%1 s) ran out: %2 of %3 pictures were written.</translation>
    </message>
    <message>
        <source>--step %1: в этом решении шаги от 0 до %2.</source>
        <translation>--step %1: this solve has steps 0 to %2.</translation>
    </message>
</context>
<context>
    <name>TAbout_form</name>
    <message>
        <source>От автора</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>Дополнение к курсовой работе</source>
        <translation>Supplement to a term paper</translation>
    </message>
    <message>
        <source>Программа для задач</source>
        <translation>A program for</translation>
    </message>
    <message>
        <source>целочисленного линейного программирования</source>
        <translation>integer linear programming problems</translation>
    </message>
    <message>
        <source>Данная программа является приложением к курсовой работе и </source>
        <translation>This program is a supplement to a term paper and is </translation>
    </message>
    <message>
        <source>предназначена для нахождения решений задач целочисленного </source>
        <translation>meant for finding the solutions of integer linear </translation>
    </message>
    <message>
        <source>линейного программирования.</source>
        <translation>programming problems.</translation>
    </message>
    <message>
        <source>Адрес электронной почты:</source>
        <translation>E-mail address:</translation>
    </message>
    <message>
        <source>Адрес в Интернет:</source>
        <translation>Web site:</translation>
    </message>
    <message>
        <source>Написать мне письмо</source>
        <translation>Write me an e-mail</translation>
    </message>
    <message>
        <source>Мой сайт</source>
        <translation>My web site</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ничего не вставлено: «%1» (строка %2, столбец %3 вставляемого блока) не число</source>
        <translation>Nothing was pasted: “%1” (row %2, column %3 of the pasted block) is not a number</translation>
    </message>
    <message>
        <source>Ничего не вставлено: «%1» (строка %2, столбец %3 вставляемого блока) не знак ограничения ≤, ≥ или =</source>
        <translation>Nothing was pasted: “%1” (row %2, column %3 of the pasted block) is not a constraint sense ≤, ≥ or =</translation>
    </message>
    <message>
        <source>Ничего не вставлено: блок шире, чем столбцы таблицы от выбранной клетки до столбца b</source>
        <translation>Nothing was pasted: the block is wider than the columns from the chosen cell to column b</translation>
    </message>
    <message>
        <source>Ничего не вставлено: у целевой функции одна строка, а во вставляемом блоке строк %1</source>
        <translation>Nothing was pasted: the objective has one row, and the pasted block has %1</translation>
    </message>
    <message>
        <source>Для вставляемого блока нужно переменных: %1, ограничений: %2, а окно принимает не больше 100 тех и других. Вставить ту часть блока, которая помещается?</source>
        <translation>The pasted block needs %1 variables and %2 constraints, and the window takes at most 100 of each. Paste the part of the block that fits?</translation>
    </message>
    <message>
        <source>Непредвиденная ошибка</source>
        <translation>Unexpected error</translation>
    </message>
    <message>
        <source>Задача целочисленного линейного программирования</source>
        <translation>Integer linear programming problem</translation>
    </message>
    <message>
        <source> Исходные данные </source>
        <translation> Initial data </translation>
    </message>
    <message>
        <source>    Результат    </source>
        <translation>    Result    </translation>
    </message>
    <message>
        <source>     Помощь     </source>
        <translation>     Help     </translation>
    </message>
    <message>
        <source>     График     </source>
        <translation>     Plot     </translation>
    </message>
    <message>
        <source>Число переменных</source>
        <translation>Number of variables</translation>
    </message>
    <message>
        <source>Число ограничений</source>
        <translation>Number of constraints</translation>
    </message>
    <message>
        <source>Решить</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Масштабировать дробные строки</source>
        <translation>Scale fractional rows</translation>
    </message>
    <message>
        <source>Умножать строки с дробными числами до целых, если метод требует целыми их дополнительные переменные: решается задача с целыми x, как она записана</source>
        <translation>Multiply rows with fractional numbers into integers where the method demands their slack variables integral: the problem with integer x is solved as written</translation>
    </message>
    <message>
        <source>Дробные строки</source>
        <translation>Fractional rows</translation>
    </message>
    <message>
        <source>В строках ограничений %1 дробные числа, а метод требует целыми и дополнительные переменные этих строк: решалась бы не задача с целыми x, а задача с этим лишним условием.

Умножить эти строки до целых и решить задачу, как она записана? (Включится «Масштабировать дробные строки» в меню «Файл».)
«Нет» — решить как есть.</source>
        <translation>Constraint rows %1 have fractional numbers, and the method demands the slack variables of these rows integral too: what would be solved is not the problem with integer x but one with this extra condition.

Multiply these rows into integers and solve the problem as written? (This turns on “Scale fractional rows” in the File menu.)
“No” solves it as it is.</translation>
    </message>
    <message>
        <source>Решить задачу выбраным методом</source>
        <translation>Solve the problem by the chosen method</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Загрузить из файла</source>
        <translation>Load from a file</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить данные</source>
        <translation>Save the data</translation>
    </message>
    <message>
        <source>Максимизировать или минимизировать задачу?</source>
        <translation>Maximize or minimize?</translation>
    </message>
    <message>
        <source>Выберите метод решения</source>
        <translation>Choose the method of solution</translation>
    </message>
    <message>
        <source>Ограничения на переменные для алгоритма Дальтона и Ллевелина</source>
        <translation>Value sets of the variables for Dalton and Llewellyn&apos;s cut</translation>
    </message>
    <message>
        <source>Выводить все итерации</source>
        <translation>Print all iterations</translation>
    </message>
    <message>
        <source>Точная арифметика (дроби)</source>
        <translation>Exact arithmetic (fractions)</translation>
    </message>
    <message>
        <source>Те же методы на рациональных числах: таблицы из несократимых дробей, без погрешностей округления</source>
        <translation>The same methods on rational numbers: tables of reduced fractions, no rounding errors</translation>
    </message>
    <message>
        <source>Пояснения</source>
        <translation>Explanations</translation>
    </message>
    <message>
        <source>Добавить в отчёт пояснения для изучающих метод</source>
        <translation>Add explanations for learners to the report</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Очистить поля таблиц</source>
        <translation>Clear the cells of the tables</translation>
    </message>
    <message>
        <source>Ограничения на переменные</source>
        <translation>Restrictions on variables</translation>
    </message>
    <message>
        <source>Переменных</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Метод, которым решаем</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Ограничений</source>
        <translation>Constraints</translation>
    </message>
    <message>
        <source>Целевая функция</source>
        <translation>Objective function</translation>
    </message>
    <message>
        <source>Ограничения в виде:</source>
        <translation>Constraints as:</translation>
    </message>
    <message>
        <source>Ax ≤ b  (≥, =)</source>
        <translation>Ax ≤ b  (≥, =)</translation>
    </message>
    <message>
        <source>Знак ограничения: щелчок или пробел меняет ≤ → ≥ → =, клавиши &lt;, &gt;, = ставят ≤, ≥, =</source>
        <translation>The constraint&apos;s sense: a click or Space steps ≤ → ≥ → =, the keys &lt;, &gt;, = set ≤, ≥, =</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Сохранить отчёт…</source>
        <translation>Save report…</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>От автора</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>Недавние файлы</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Очистить список</source>
        <translation>Clear the list</translation>
    </message>
    <message>
        <source>Файл «%1» не найден; он убран из списка недавних файлов</source>
        <translation>The file “%1” was not found; it has been removed from the recent files</translation>
    </message>
    <message>
        <source>Открыть файл с данными</source>
        <translation>Open a problem file</translation>
    </message>
    <message>
        <source>Сохранение данных</source>
        <translation>Save the problem</translation>
    </message>
    <message>
        <source>Задача формулой:</source>
        <translation>Problem as a formula:</translation>
    </message>
    <message>
        <source>Задача так, как её пишут в учебнике: «max 7x1 + 10x2», затем по строке на ограничение («-x1 + 3x2 &lt;= 6»), при желании «int x1, x2»; таблицы заполняются сами</source>
        <translation>The problem as a textbook writes it: “max 7x1 + 10x2”, then a line a constraint (“-x1 + 3x2 &lt;= 6”), optionally “int x1, x2”; the tables fill themselves</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2: %3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message>
        <source>Test file (*.tsk);;Формула (*.txt);;LP (*.lp);;MPS (*.mps);;All files (*)</source>
        <translation>Problem file (*.tsk);;Formula (*.txt);;LP (*.lp);;MPS (*.mps);;All files (*)</translation>
    </message>
    <message>
        <source>Сохранение отчёта</source>
        <translation>Save the report</translation>
    </message>
    <message>
        <source>Текстовые файлы (*.txt);;Страница HTML (*.html *.htm);;Документ LaTeX (*.tex);;All files (*)</source>
        <translation>Text files (*.txt);;HTML page (*.html *.htm);;LaTeX document (*.tex);;All files (*)</translation>
    </message>
    <message>
        <source>Переменные: </source>
        <translation>Variables: </translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Задача неразрешима</source>
        <translation>The problem is unsolvable</translation>
    </message>
    <message>
        <source>… отчёт слишком велик: показаны первые %1 МБ и последние строки, середина пропущена.</source>
        <translation>… the report is too large: the first %1 MB and the last lines are shown, the middle is left out.</translation>
    </message>
    <message>
        <source>Решение задачи… проход %1</source>
        <translation>Solving the problem… pass %1</translation>
    </message>
    <message>
        <source>Решение задачи…</source>
        <translation>Solving the problem…</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Задачу можно сохранить только с одним из пяти методов списка «Метод, которым решаем»; текст «%1» не является названием метода</source>
        <translation>A problem can be saved only with one of the five methods of the list “Method”; “%1” is not the name of a method</translation>
    </message>
    <message>
        <source>Файл «%1» содержит задачу с %2 переменными и %3 ограничениями; окно принимает от 1 до 100 переменных и ограничений</source>
        <translation>The file “%1” holds a problem with %2 variables and %3 constraints; the window takes 1 to 100 variables and constraints</translation>
    </message>
    <message>
        <source>Не удалось сохранить отчёт в файл «%1»: %2</source>
        <translation>Could not save the report to the file “%1”: %2</translation>
    </message>
    <message>
        <source>Недостаточно памяти для решения задачи такого размера</source>
        <translation>Not enough memory to solve a problem of this size</translation>
    </message>
    <message>
        <source>Для решения задачи с помощью данного приложения необходимо:

     1)   Выставить нужное количество переменных и ограничений в полях
&quot;Переменных&quot; и &quot;Ограничений&quot;.

     2)   Ввести коэффициенты при переменных в целевой функции (переменные 
указаны сверху) 
и установить &quot;max&gt;&quot;  или &quot;min&gt;&quot; для максимизации или минимизации функции.

    3)   Ввести коэффициенты при переменных для ограничений в виде: 
Ax ≤ b  (или Ax ≥ b, Ax = b),  где x - вектор переменных, b - свободный  коэффициент ,   A - матрица  
коэффициентов;  знак строки меняет щелчок или пробел, клавиши &lt;, &gt;, = ставят ≤, ≥, =;
например для ограничения  &quot; 6*x1 + 2*x2 + 45*x3 &lt;=23&quot; вводим:    &quot;  6  2  45  ≤  23  &quot;.
Если   среди коэффициентов есть нулевые, то их можно просто не вводить

    4) Выбрать метод для решения. 
Если  выбран  &quot;Второй алгоритм Гомори&quot;  ,   то  нужно в списке   &quot;Ограничения 
на переменные&quot; отметить те переменные, на которые надо наложить 
ограничение целочисленности.
Если  выбран   &quot; Алгоритм Дальтона и Ллевелина &quot;  ,  то  в  поле  &quot;Ограничения 
на переменные&quot; нужно ввести данные следующего вида: 
&quot; [название переменной] : [число] , ... , [число]
   ...........................................................................
   [название переменной] : [число] , ... , [число] . &quot; 
например: 
&quot;  x1: 1,2,3,4,5,6,10,15
    x2:1,7,9. &quot;
причем числа должны быть целого типа и введены в порядке возрастания

    5) Нажать кнопку &quot;Решить&quot;.</source>
        <translation>To solve a problem with this program:

  1) Set the number of variables and of constraints in the fields
&quot;Variables&quot; and &quot;Constraints&quot;.

  2) Enter the coefficients of the variables in the objective function (the variables
are named above them)
and set &quot;max&gt;&quot; or &quot;min&gt;&quot; to maximize or minimize the function.

  3) Enter the coefficients of the constraints in the form
Ax ≤ b (or Ax ≥ b, Ax = b), where x is the vector of variables, b the right-hand side and A
the matrix of coefficients; a click or Space steps a row&apos;s sense, the keys &lt;, &gt;, = set ≤, ≥, =;
for example, for the constraint &quot;6*x1 + 2*x2 + 45*x3 &lt;= 23&quot; enter: &quot;6  2  45  ≤  23&quot;.
Coefficients that are zero may be left empty.

  4) Choose the method.
If &quot;Gomory&apos;s second algorithm&quot; is chosen, mark in the list &quot;Restrictions
on variables&quot; the variables that must be integer.
If &quot;Dalton and Llewellyn&apos;s cut&quot; is chosen, enter in the field &quot;Restrictions
on variables&quot; lines of the form
&quot;[variable name] : [number] , ... , [number]
   ...........................................................................
   [variable name] : [number] , ... , [number] .&quot;
for example:
&quot;  x1: 1,2,3,4,5,6,10,15
    x2:1,7,9.&quot;
The numbers must be integers, listed in increasing order.

  5) Press the button &quot;Solve&quot;.</translation>
    </message>
    <message>
        <source>До первого отсечения: область задачи без целочисленности</source>
        <translation>Before the first cut: the region of the problem without integrality</translation>
    </message>
    <message>
        <source>, оптимум релаксации %1</source>
        <translation>, optimum of the relaxation %1</translation>
    </message>
    <message>
        <source>, точка таблицы %1</source>
        <translation>, point of the table %1</translation>
    </message>
    <message>
        <source>Отсечение %1 из %2: %3</source>
        <translation>Cut %1 of %2: %3</translation>
    </message>
    <message>
        <source> (отсекает %1)</source>
        <translation> (cuts off %1)</translation>
    </message>
    <message>
        <source>Итог: x1 = %1, x2 = %2, значение %3</source>
        <translation>Result: x1 = %1, x2 = %2, value %3</translation>
    </message>
    <message>
        <source>Итог: задача неразрешима — %1</source>
        <translation>Result: the problem is unsolvable — %1</translation>
    </message>
    <message>
        <source>ограничения несовместны</source>
        <translation>the constraints are inconsistent</translation>
    </message>
    <message>
        <source>после отсечений допустимых точек не осталось</source>
        <translation>no feasible point is left after the cuts</translation>
    </message>
    <message>
        <source>сумма x1 + x2 на области не ограничена</source>
        <translation>the sum x1 + x2 is unbounded on the region</translation>
    </message>
    <message>
        <source>у отсечения нет ведущего столбца</source>
        <translation>the cut has no pivot column</translation>
    </message>
    <message>
        <source>Итог: решение не завершено — достигнут предел числа проходов (%1)</source>
        <translation>Result: the solve is unfinished — the pass limit (%1) was reached</translation>
    </message>
    <message>
        <source>Итог: решение прервано</source>
        <translation>Result: the solve was stopped</translation>
    </message>
    <message>
        <source>Итог: решение не завершено — числа вышли за пределы диапазона</source>
        <translation>Result: the solve is unfinished — the numbers went out of range</translation>
    </message>
    <message>
        <source>Итог: решение не завершено — истекло время решения</source>
        <translation>Result: the solve is unfinished — the time for the solve ran out</translation>
    </message>
    <message>
        <source>Рисунок появится после решения задачи с двумя переменными.</source>
        <translation>The picture appears after solving a problem with two variables.</translation>
    </message>
    <message>
        <source>Рисунок строится только для задач с двумя переменными, а в этой задаче их %1.</source>
        <translation>A picture is drawn only for a problem with two variables, and this problem has %1.</translation>
    </message>
    <message>
        <source>Задача не решалась: рисовать нечего.</source>
        <translation>The problem was not solved: nothing to draw.</translation>
    </message>
    <message>
        <source>неограниченная область (показана её часть)</source>
        <translation>unbounded region (a part of it is shown)</translation>
    </message>
    <message>
        <source>область пуста: ни одна точка x ≥ 0 не выполняет ограничения</source>
        <translation>the region is empty: no point x ≥ 0 satisfies the constraints</translation>
    </message>
    <message>
        <source>отсечение не задевает видимую часть области</source>
        <translation>the cut does not touch the visible part of the region</translation>
    </message>
    <message>
        <source>целых точек слишком много, чтобы их рисовать</source>
        <translation>too many integer points to draw</translation>
    </message>
    <message>
        <source>… и ещё %1</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>ответ</source>
        <translation>answer</translation>
    </message>
    <message>
        <source>цель</source>
        <translation>objective</translation>
    </message>
    <message>
        <source>№%1</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>К началу (Home)</source>
        <translation>To the start (Home)</translation>
    </message>
    <message>
        <source>Предыдущий шаг (←)</source>
        <translation>Previous step (←)</translation>
    </message>
    <message>
        <source>Следующий шаг (→)</source>
        <translation>Next step (→)</translation>
    </message>
    <message>
        <source>К итогу (End)</source>
        <translation>To the result (End)</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Сохранение рисунка</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png);;Рисунок SVG (*.svg);;All files (*)</source>
        <translation>PNG picture (*.png);;SVG picture (*.svg);;All files (*)</translation>
    </message>
    <message>
        <source>Не удалось сохранить рисунок в файл «%1»: %2</source>
        <translation>Could not save the picture to the file “%1”: %2</translation>
    </message>
    <message>
        <source>Файл «%1» уже существует. Заменить его?</source>
        <translation>The file “%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Что сделано</source>
        <translation>What is done</translation>
    </message>
    <message>
        <source>Только отсечения</source>
        <translation>Cuts only</translation>
    </message>
    <message>
        <source>Показать в карте решения только отсечения</source>
        <translation>Show only the cuts in the map of the solve</translation>
    </message>
    <message>
        <source>Карта решения: щелчок по шагу показывает его в отчёте; F8 и Shift+F8 — следующее и предыдущее отсечение</source>
        <translation>The map of the solve: a click on a step shows it in the report; F8 and Shift+F8 go to the next and the previous cut</translation>
    </message>
    <message>
        <source> (нет в отчёте)</source>
        <translation> (not in the report)</translation>
    </message>
    <message>
        <source>Строк этого шага нет в отчёте: отчёт выведен без промежуточных итераций или слишком велик и его середина пропущена</source>
        <translation>This step has no lines in the report: the report was written without the intermediate iterations, or it is too large and its middle was left out</translation>
    </message>
    <message>
        <source>Следующее отсечение</source>
        <translation>Next cut</translation>
    </message>
    <message>
        <source>Предыдущее отсечение</source>
        <translation>Previous cut</translation>
    </message>
    <message>
        <source>
    6) На странице &quot;Результат&quot; слева от отчёта — карта решения: его шаги с номерами
(2.3 — третий шаг второго прохода; 0.1, 0.2, … — шаги до первого прохода), каждый
одной строкой. Щелчок по шагу показывает его в отчёте и выделяет его строки;
&quot;Только отсечения&quot; оставляет в карте одни отсечения; F8 и Shift+F8 (меню &quot;Файл&quot;)
переходят к следующему и предыдущему отсечению. Те же номера шагов стоят в отчётах
HTML и LaTeX и в шагах JSON (ilp-tutor solve --steps).</source>
        <translation>
    6) On the &quot;Result&quot; page, left of the report, is the map of the solve: its steps with
their numbers (2.3 is the third step of the second pass; 0.1, 0.2, … are the steps before
the first pass), one line each. A click on a step shows it in the report and highlights its
lines; &quot;Cuts only&quot; leaves only the cuts in the map; F8 and Shift+F8 (the &quot;File&quot; menu) go
to the next and the previous cut. The HTML and LaTeX reports and the JSON steps
(ilp-tutor solve --steps) carry the same step numbers.</translation>
    </message>
    <message>
        <source>   Сравнение   </source>
        <translation>   Comparison   </translation>
    </message>
    <message>
        <source>Сравнить</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Решить задачу со страницы «Исходные данные» всеми пятью методами и методом ветвей и границ (GLPK)</source>
        <translation>Solve the problem of the “Input data” page by all five methods and by branch and bound (GLPK)</translation>
    </message>
    <message>
        <source>Остановить сравнение (Esc)</source>
        <translation>Stop the comparison (Esc)</translation>
    </message>
    <message>
        <source>Нажмите «Сравнить», чтобы решить задачу всеми методами.</source>
        <translation>Press “Compare” to solve the problem by every method.</translation>
    </message>
    <message>
        <source>Решается методом %1 из 5: %2…</source>
        <translation>Solving by method %1 of 5: %2…</translation>
    </message>
    <message>
        <source>Решается методом ветвей и границ (GLPK)…</source>
        <translation>Solving by branch and bound (GLPK)…</translation>
    </message>
    <message>
        <source>Сравнение закончено за %1 с.</source>
        <translation>Comparison done in %1 s.</translation>
    </message>
    <message>
        <source>Сравнение прервано: показаны методы, решённые до этого.</source>
        <translation>Comparison stopped: the methods solved before are shown.</translation>
    </message>
    <message>
        <source>Граница целевой функции после каждого отсечения</source>
        <translation>The objective&apos;s bound after each cut</translation>
    </message>
    <message>
        <source>Номер отсечения (0 — до отсечений)</source>
        <translation>Cut number (0: before the cuts)</translation>
    </message>
    <message>
        <source>Граница</source>
        <translation>Bound</translation>
    </message>
    <message>
        <source>Оптимум GLPK</source>
        <translation>GLPK&apos;s optimum</translation>
    </message>
    <message>
        <source>Ни один метод не дошёл до первой границы: рисовать нечего.</source>
        <translation>No method got as far as a first bound: nothing to draw.</translation>
    </message>
    <message>
        <source>Сохранить условие…</source>
        <translation>Save statement…</translation>
    </message>
    <message>
        <source>Печать условия…</source>
        <translation>Print statement…</translation>
    </message>
    <message>
        <source>Сохранить условие задачи</source>
        <translation>Save the problem&apos;s statement</translation>
    </message>
    <message>
        <source>Печать условия задачи</source>
        <translation>Print the problem&apos;s statement</translation>
    </message>
    <message>
        <source>Страница HTML (*.html *.htm);;Документ LaTeX (*.tex)</source>
        <translation>HTML page (*.html *.htm);;LaTeX document (*.tex)</translation>
    </message>
    <message>
        <source>Метод %1 не запускался: в задаче нет целых переменных, а без них он решил бы задачу без условия целочисленности. Отметьте переменные в списке «Ограничения на переменные».</source>
        <translation>Method %1 was not run: no variable is marked integer, and without marks it would solve the problem without integrality. Mark variables in the “Restrictions on variables” list.</translation>
    </message>
    <message>
        <source>Метод %1 не запускался: в задаче нет множеств значений, а без них он решил бы задачу без условия целочисленности. Задайте их в поле «Ограничения на переменные».</source>
        <translation>Method %1 was not run: the problem has no value sets, and without them it would solve the problem without integrality. Enter them in the “Restrictions on variables” field.</translation>
    </message>
    <message>
        <source>Метод %1 не применим: %2</source>
        <translation>Method %1 does not apply: %2</translation>
    </message>
    <message>
        <source>    Практика    </source>
        <translation>    Practice    </translation>
    </message>
    <message>
        <source>Начать заново</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Начать практику по задаче со страницы «Исходные данные» выбранным там методом</source>
        <translation>Start a practice on the problem of the “Input data” page by the method chosen there</translation>
    </message>
    <message>
        <source>Заполнять таблицы</source>
        <translation>Fill in the tables</translation>
    </message>
    <message>
        <source>После каждого поворота вписывать клетки новой таблицы</source>
        <translation>After each pivot, type the cells of the next table</translation>
    </message>
    <message>
        <source>Открыть практику…</source>
        <translation>Open practice…</translation>
    </message>
    <message>
        <source>Сохранить практику…</source>
        <translation>Save practice…</translation>
    </message>
    <message>
        <source>Экспорт в HTML…</source>
        <translation>Export to HTML…</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Неразрешима</source>
        <translation>Unsolvable</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Показать ответ</source>
        <translation>Show the answer</translation>
    </message>
    <message>
        <source>Продолжить от исправленной таблицы</source>
        <translation>Go on from the corrected table</translation>
    </message>
    <message>
        <source>Продолжить от своей</source>
        <translation>Go on from my own</translation>
    </message>
    <message>
        <source>Значение:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Строка отсечения:</source>
        <translation>The cut row:</translation>
    </message>
    <message>
        <source>Новая таблица:</source>
        <translation>The next table:</translation>
    </message>
    <message>
        <source>Нажмите «Начать заново»: практика пойдёт по задаче со страницы «Исходные данные» методом, выбранным там, в точной арифметике.</source>
        <translation>Press “Start again”: the practice takes the problem of the “Input data” page and the method chosen there, in exact arithmetic.</translation>
    </message>
    <message>
        <source>Выберите строку поворота: щёлкните по строке таблицы или по её имени слева.</source>
        <translation>Choose the pivot row: click a row of the table or its name on the left.</translation>
    </message>
    <message>
        <source>Выберите столбец поворота для строки %1: щёлкните по столбцу или по его имени сверху.</source>
        <translation>Choose the pivot column for row %1: click a column or its name at the top.</translation>
    </message>
    <message>
        <source>Впишите клетки таблицы после поворота (можно не все) и нажмите «Проверить».</source>
        <translation>Type the cells of the table after the pivot (not necessarily all) and press “Check”.</translation>
    </message>
    <message>
        <source>Выберите порождающую строку отсечения: щёлкните по строке таблицы.</source>
        <translation>Choose the row that generates the cut: click a row of the table.</translation>
    </message>
    <message>
        <source>Впишите строку отсечения из строки %1 (целые числа или дроби, например -7/3) и нажмите «Проверить».</source>
        <translation>Type the cut row from row %1 (integers or fractions such as -7/3) and press “Check”.</translation>
    </message>
    <message>
        <source>Впишите значение целевой функции и нажмите «Проверить» или нажмите «Неразрешима».</source>
        <translation>Type the objective&apos;s value and press “Check”, or press “Unsolvable”.</translation>
    </message>
    <message>
        <source>Практика окончена.</source>
        <translation>The practice is over.</translation>
    </message>
    <message>
        <source>Решение ушло с пути метода: шаги проверяются по вашей таблице.</source>
        <translation>The line has left the method&apos;s path: the steps are judged against your own table.</translation>
    </message>
    <message>
        <source>Верно.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>Неверно.</source>
        <translation>Wrong.</translation>
    </message>
    <message>
        <source>«%1» — не число: впишите целое число или дробь, например -7/3.</source>
        <translation>“%1” is not a number: type an integer or a fraction such as -7/3.</translation>
    </message>
    <message>
        <source>Не вписано ни одного числа.</source>
        <translation>No number has been typed.</translation>
    </message>
    <message>
        <source>Практику начать нельзя: %1</source>
        <translation>The practice cannot start: %1</translation>
    </message>
    <message>
        <source>Практика (*.json);;All files (*)</source>
        <translation>Practice (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Страница HTML (*.html *.htm);;All files (*)</source>
        <translation>HTML page (*.html *.htm);;All files (*)</translation>
    </message>
    <message>
        <source>Сохранение практики</source>
        <translation>Save practice</translation>
    </message>
    <message>
        <source>Открытие практики</source>
        <translation>Open practice</translation>
    </message>
    <message>
        <source>Экспорт практики в HTML</source>
        <translation>Export practice to HTML</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1».</source>
        <translation>Could not write the file “%1”.</translation>
    </message>
    <message>
        <source>Файл «%1» — не сохранённая практика: %2</source>
        <translation>The file “%1” is not a saved practice: %2</translation>
    </message>
    <message>
        <source>Здесь появятся ваши отсечения на рисунке задачи.</source>
        <translation>Your cuts will appear here on the picture of the problem.</translation>
    </message>
    <message>
        <source>Рисунок строится только для задач с двумя переменными.</source>
        <translation>The picture is drawn only for problems with two variables.</translation>
    </message>
</context>
</TS>
