* All variables integer, the data of one row fractional: x1 + x2 at most, with
* 2.5 x1 + 1.5 x2 <= 10.25 and x1 <= 3. The optimum is 6 (at (0, 6) or (1, 5));
* no integer point has an integral slack in the first row.
NAME          FRACINT
OBJSENSE
    MAX
ROWS
 N  obj
 L  c1
 L  c2
COLUMNS
    MARKER                 'MARKER'                 'INTORG'
    x1        obj                  1   c1                 2.5
    x1        c2                   1
    x2        obj                  1   c1                 1.5
    MARKER                 'MARKER'                 'INTEND'
RHS
    rhs       c1               10.25   c2                   3
BOUNDS
 PL BND       x1
 PL BND       x2
ENDATA
