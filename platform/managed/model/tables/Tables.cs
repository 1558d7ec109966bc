using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Linq;
using System.Reflection;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// A table: a grid of cells kept row by row (each row holds its cells, each column is a view of
    /// the same cells), the widths of its columns and the minimal heights of its rows, and the
    /// merged areas of the grid. A merged area's first cell (its top left one) stands for it: every
    /// cell of the area reports the area's first row and column and its spans. Rows and columns
    /// added, inserted or removed move and stretch the areas they pass through; the frame keeps the
    /// table's position and takes the sums of the widths and heights as its size. Each cell keeps
    /// its row, column and merged area, which the table sets again after every change of the grid
    /// or of its areas (a row or column cloned in or removed: for the cells from it on), so that
    /// asking where a cell lies costs the same in any table.
    /// </summary>
    public partial class Table : GraphicalObject, ITable, IBulkTextFormattable
    {
        private RowCollection rows;
        private ColumnCollection columns;
        private List<CellArea> merged = new List<CellArea>();
        [MadeOnRead] private global::Zelkor.Zeduva.TableFormat tableFormat;

        internal Table(double[] columnWidths, double[] rowHeights)
        {
            rows = new RowCollection(this);
            columns = new ColumnCollection(this);
            foreach (double width in columnWidths ?? new double[0]) columns.Add(new Column(this) { width = LineSize(width, "column's width") });
            foreach (double height in rowHeights ?? new double[0])
            {
                var row = new Row(this) { MinimalHeight = height };
                foreach (var _ in columns) row.Add(new Cell(this));
                rows.Add(row);
            }
            // (Lines that add up to more than a frame holds make no table.)
            if (!float.IsFinite((float)Extent(0, 0, rows.Count))) throw Overflowing(Extent(0, 0, rows.Count), "row's height");
            if (!float.IsFinite((float)Extent(1, 0, columns.Count))) throw Overflowing(Extent(1, 0, columns.Count), "column's width");
            Relink(false);
        }

        public IRowCollection Rows => rows;

        public IColumnCollection Columns => columns;

        public ITableFormat TableFormat =>
            tableFormat ?? Parts.Store(this, ref tableFormat, MadeOnRead.Made(() => new global::Zelkor.Zeduva.TableFormat(this)));

        public TableStylePreset StylePreset { get; set; } = TableStylePreset.MEDIUM_STYLE_2_ACCENT_1;

        public bool RightToLeft { get; set; }

        public bool FirstRow { get; set; } = true;

        public bool FirstCol { get; set; }

        public bool LastRow { get; set; }

        public bool LastCol { get; set; }

        public bool HorizontalBanding { get; set; } = true;

        public bool VerticalBanding { get; set; }

        public IGraphicalObject AsIGraphicalObject => this;

        public IBulkTextFormattable AsIBulkTextFormattable => this;

        public void SetTextFormat(IPortionFormat source) => TextFormats.Apply(source, Cells());

        public void SetTextFormat(IParagraphFormat source) => TextFormats.Apply(source, Cells());

        public void SetTextFormat(ITextFrameFormat source) => TextFormats.Apply(source, Cells());

        /// <summary>Merges the smallest rectangle of cells that holds both cells (and the areas they
        /// are in) into one area and gives its first cell. A merged area that lies partly inside
        /// the rectangle is taken apart when splitting is allowed; otherwise the merge is refused.</summary>
        public ICell MergeCells(ICell cell1, ICell cell2, bool allow_splitting)
        {
            var a = AreaOf(Own(cell1, nameof(cell1)));
            var b = AreaOf(Own(cell2, nameof(cell2)));
            int top = Math.Min(a.Row, b.Row), left = Math.Min(a.Col, b.Col);
            var area = new CellArea(this, top, left, Math.Max(a.End(0), b.End(0)) - top, Math.Max(a.End(1), b.End(1)) - left);
            foreach (var other in merged.Where(m => m.Overlaps(area) && !area.Holds(m)).ToList())
            {
                if (!allow_splitting)
                    throw new InvalidOperationException("The cells cannot be merged without splitting a merged cell.");
                merged.Remove(other);
            }
            merged.RemoveAll(area.Holds);
            if (area.RowSpan * area.ColSpan > 1) merged.Add(area);
            Place();
            return At(area.Row, area.Col);
        }

        internal IEnumerable<Cell> Cells() => rows.SelectMany(r => ((Row)r).Cast<Cell>());

        internal Cell At(int row, int col) => (Cell)RowAt(row)[col];

        internal Row RowAt(int index) => (Row)rows[index];

        internal Column ColumnAt(int index) => (Column)columns[index];

        internal int Count(int axis) => axis == 0 ? rows.Count : columns.Count;

        internal double Size(int axis, int index) =>
            axis == 0 ? ((Row)rows[index]).Height : ((Column)columns[index]).Width;

        internal double Extent(int axis, int from, int count)
        {
            double sum = 0;
            for (int i = from; i < from + count; i++) sum += Size(axis, i);
            return sum;
        }

        private Cell Own(ICell cell, string name) =>
            cell is Cell own && own.table == this ? own : throw new ArgumentException("The cell is not one of this table's.", name);

        /// <summary>Where a cell stands in the grid: the place it keeps, which a cell taken out of
        /// the grid no longer holds.</summary>
        internal (int Row, int Col) PlaceOf(Cell cell)
        {
            int r = cell.row, c = cell.col;
            if (r >= 0 && r < rows.Count && c >= 0 && c < columns.Count && ReferenceEquals(RowAt(r)[c], cell)) return (r, c);
            throw new InvalidOperationException("The cell is no longer in its table.");
        }

        internal CellArea MergedAreaOf(Cell cell)
        {
            PlaceOf(cell);
            return cell.area;
        }

        /// <summary>The merged area of the cell, or the cell alone.</summary>
        internal CellArea AreaOf(Cell cell)
        {
            var (r, c) = PlaceOf(cell);
            return cell.area ?? new CellArea(this, r, c, 1, 1);
        }

        /// <summary>Tells the cells from the line at the index on along the axis (0: rows, 1:
        /// columns) their row, their column and the merged area they lie in; those before it keep
        /// theirs, which a change of the grid from that line on leaves as they were.</summary>
        private void Place(int axis, int from)
        {
            for (int r = axis == 0 ? from : 0; r < rows.Count; r++)
            {
                var row = RowAt(r);
                for (int c = axis == 0 ? 0 : from; c < row.Count; c++) ((Cell)row[c]).PlaceAt(r, c, null);
            }
            foreach (var area in merged)
                for (int r = Math.Max(area.Row, axis == 0 ? from : 0); r < area.End(0); r++)
                    for (int c = Math.Max(area.Col, axis == 0 ? 0 : from); c < area.End(1); c++) At(r, c).PlaceIn(area);
        }

        /// <summary>Tells every cell its row, its column and the merged area it lies in.</summary>
        private void Place()
        {
            for (int r = 0; r < rows.Count; r++)
            {
                var row = RowAt(r);
                for (int c = 0; c < row.Count; c++) ((Cell)row[c]).PlaceAt(r, c, null);
            }
            foreach (var area in merged)
                for (int r = area.Row; r < area.End(0); r++)
                    for (int c = area.Col; c < area.End(1); c++) At(r, c).PlaceIn(area);
        }

        /// <summary>Splits a merged area in two along the axis (0: between rows, 1: between
        /// columns), the first part <paramref name="span"/> lines long.</summary>
        internal void Split(CellArea area, int axis, int span)
        {
            if (span <= 0 || span >= area.Span(axis))
                throw new ArgumentOutOfRangeException(nameof(span), span, "The cell cannot be split there.");
            merged.Remove(area);
            var second = Copying.Copy(area);
            area.Span(axis) = span;
            second.Start(axis) += span;
            second.Span(axis) -= span;
            foreach (var part in new[] { area, second })
                if (part.RowSpan * part.ColSpan > 1) merged.Add(part);
            Place();
        }

        /// <summary>Splits a cell's area at a distance from its start along the axis. Where the
        /// distance falls inside a row or column, that line is divided in two first, and the cells
        /// of the other rows or columns are merged across the division, so they look as before.</summary>
        internal void SplitAt(Cell cell, int axis, double distance)
        {
            var area = AreaOf(cell);
            double whole = Extent(axis, area.Start(axis), area.Span(axis));
            if (!(distance > 0 && distance < whole))
                throw new ArgumentOutOfRangeException(nameof(distance), distance, "The cell cannot be split there.");
            int k = 0;
            double before = 0;
            while (before + Size(axis, area.Start(axis) + k) < distance)
                before += Size(axis, area.Start(axis) + k++);
            if (before + Size(axis, area.Start(axis) + k) == distance)
            {
                Split(MergedAreaOf(cell), axis, k + 1);
                return;
            }
            int line = area.Start(axis) + k;
            Divide(axis, line, distance - before, area);
            var grown = MergedAreaOf(cell);
            if (grown != null) Split(grown, axis, k + 1);
        }

        private void Divide(int axis, int line, double first, CellArea keep)
        {
            double size = Size(axis, line);
            InsertLine(axis, line + 1, NewLine(axis, size - first), Enumerable.Range(0, Count(1 - axis)).Select(_ => new Cell(this)).ToList());
            SetSize(axis, line, first);
            foreach (var area in merged.Where(m => m.End(axis) == line + 1)) area.Span(axis)++;
            for (int other = 0; other < Count(1 - axis); other++)
            {
                if (other >= keep.Start(1 - axis) && other < keep.End(1 - axis)) continue;
                var (r, c) = axis == 0 ? (line, other) : (other, line);
                if (!merged.Any(m => m.Holds(r, c)))
                    merged.Add(axis == 0 ? new CellArea(this, r, c, 2, 1) : new CellArea(this, r, c, 1, 2));
            }
            Relink(true);
        }

        private CellCollection NewLine(int axis, double size) =>
            axis == 0 ? new Row(this) { MinimalHeight = size } : new Column(this) { width = size };

        private void SetSize(int axis, int index, double size)
        {
            if (axis == 0) ((Row)rows[index]).MinimalHeight = size;
            else ((Column)columns[index]).width = size;
            Changed(axis, index);
        }

        /// <summary>Puts a row (axis 0) or column (axis 1) in at the index, with its cells in
        /// order; the merged areas after it move on, those it falls inside grow.</summary>
        private void InsertLine(int axis, int index, CellCollection line, IList<Cell> cells)
        {
            Changed(axis, index);
            foreach (var area in merged)
            {
                if (area.Start(axis) >= index) area.Start(axis)++;
                else if (area.End(axis) > index) area.Span(axis)++;
            }
            if (axis == 0)
            {
                foreach (var cell in cells) line.Add(cell);
                rows.Insert(index, (Row)line);
                for (int c = 0; c < columns.Count; c++) ((Column)columns[c]).Insert(index, cells[c]);
            }
            else
            {
                foreach (var cell in cells) line.Add(cell);
                columns.Insert(index, (Column)line);
                for (int r = 0; r < rows.Count; r++) ((Row)rows[r]).Insert(index, cells[r]);
            }
        }

        private void RemoveLine(int axis, int index)
        {
            Changed(axis, index);
            // An area whose first line goes keeps what it showed: its first cell takes the place of
            // the cell after it along the axis (one it hid), which goes with the line instead.
            foreach (var area in merged)
                if (area.Start(axis) == index && area.Span(axis) > 1)
                    Swap(area.Row, area.Col, axis == 0 ? area.Row + 1 : area.Row, axis == 0 ? area.Col : area.Col + 1);
            foreach (var area in merged)
            {
                if (area.Start(axis) > index) area.Start(axis)--;
                else if (area.End(axis) > index) area.Span(axis)--;
            }
            List<CellArea> single = null;
            foreach (var area in merged)
                if (area.RowSpan * area.ColSpan == 1) (single ??= new List<CellArea>()).Add(area);
            merged.RemoveAll(a => a.RowSpan * a.ColSpan <= 1);
            if (axis == 0)
            {
                rows.RemoveAt(index);
                foreach (Column column in columns) column.RemoveAt(index);
            }
            else
            {
                columns.RemoveAt(index);
                foreach (Row row in rows) row.RemoveAt(index);
            }
            // The cell left of an area that is one cell now lies in none.
            if (single != null)
                foreach (var area in single)
                {
                    var cell = At(area.Row, area.Col);
                    if (cell.area == area) Parts.Store(cell, ref cell.area, null);
                }
        }

        /// <summary>Puts each of two cells in the other's place, in its row and in its column.</summary>
        private void Swap(int row, int col, int otherRow, int otherCol)
        {
            Cell cell = At(row, col), other = At(otherRow, otherCol);
            RowAt(row)[col] = other;
            RowAt(otherRow)[otherCol] = cell;
            ((Column)columns[col])[row] = other;
            ((Column)columns[otherCol])[otherRow] = cell;
        }

        /// <summary>The first and last line of the lines that merged areas tie to the given one.</summary>
        private (int First, int Last) Attached(int axis, int index)
        {
            int first = index, last = index;
            for (bool grew = true; grew;)
            {
                grew = false;
                foreach (var area in merged.Where(a => a.Start(axis) <= last && a.End(axis) > first))
                {
                    if (area.Start(axis) < first) (first, grew) = (area.Start(axis), true);
                    if (area.End(axis) - 1 > last) (last, grew) = (area.End(axis) - 1, true);
                }
            }
            return (first, last);
        }

        /// <summary>Puts copies of a row or column (with the lines attached to it, if asked) in at
        /// the index, with copies of the merged areas that lie wholly within them, and gives the
        /// new lines.</summary>
        internal CellCollection[] InsertClone(int axis, int index, CellCollection template, bool attached)
        {
            if (template == null) throw new ArgumentNullException("templ");
            var source = template.owner;
            int at = source.IndexOfLine(axis, template);
            if (at < 0) throw new ArgumentException("The template is no longer in its table.", "templ");
            if (template.Count != Count(1 - axis))
                throw new ArgumentException($"The template has {template.Count} cells, the table {Count(1 - axis)}.", "templ");
            if (index < 0 || index > Count(axis)) throw new ArgumentOutOfRangeException(nameof(index));
            var (first, last) = attached ? source.Attached(axis, at) : (at, at);
            double added = source.Extent(axis, first, last - first + 1);
            if (!float.IsFinite((float)(Total(axis) + added))) throw Overflowing(added, axis == 0 ? "row's height" : "column's width");
            // The merged areas copied are this table's; a line of another deck's table brings what
            // its cells refer to as a clone does (a jump to a slide not brought here leads nowhere).
            var areas = source.merged.Where(a => a.Start(axis) >= first && a.End(axis) <= last + 1)
                              .Select(a => Copying.Copy(a, (source, this))).ToList();
            var bringing = Bringing.Into(Decks.Of(source), Decks.Of(this));
            // Each line is copied with its cells for this table: they lie in it and fall back on its format.
            var copies = Enumerable.Range(first, last - first + 1)
                                   .Select(i => Copying.Copy((CellCollection)source.Line(axis)[i], bringing, (source, this),
                                                                 (source.TableFormat, TableFormat)))
                                   .Select(line => (Line: line, Cells: Taken(line)))
                                   .ToList();
            for (int i = 0; i < copies.Count; i++) InsertLine(axis, index + i, copies[i].Line, copies[i].Cells);
            foreach (var area in areas)
            {
                area.Start(axis) += index - first;
                if (!merged.Any(m => m.Overlaps(area))) merged.Add(area);
            }
            Place(axis, index);
            Resize();
            return copies.Select(c => c.Line).ToArray();
        }

        /// <summary>The cells of a copied line, which leaves it empty for the table to fill.</summary>
        private static List<Cell> Taken(CellCollection line)
        {
            var cells = line.Cast<Cell>().ToList();
            line.Clear();
            return cells;
        }

        /// <summary>Removes a row or column, and with it, if asked, the lines that merged areas tie to it.</summary>
        internal void RemoveAt(int axis, int index, bool attached)
        {
            if (index < 0 || index >= Count(axis)) throw new ArgumentOutOfRangeException(nameof(index));
            var (first, last) = attached ? Attached(axis, index) : (index, index);
            for (int i = last; i >= first; i--) RemoveLine(axis, i);
            Place(axis, first);
            Resize();
        }

        private System.Collections.IList Line(int axis) => axis == 0 ? rows : columns;

        /// <summary>The index of a row or column of the table, or -1: the place its first cell keeps,
        /// else found by a search.</summary>
        private int IndexOfLine(int axis, CellCollection line)
        {
            if (line.Count > 0 && line[0] is Cell first)
            {
                int at = axis == 0 ? first.row : first.col;
                if (at >= 0 && at < Count(axis) && ReferenceEquals(Line(axis)[at], line)) return at;
            }
            return Line(axis).IndexOf(line);
        }

        /// <summary>Fills the columns with the cells of the rows again and tells the cells their
        /// places; after a change of the grid the frame takes the new size.</summary>
        internal void Relink(bool resize)
        {
            for (int c = 0; c < columns.Count; c++)
            {
                var column = (Column)columns[c];
                column.Clear();
                foreach (Row row in rows) column.Add(row[c]);
            }
            Place();
            if (resize) Resize();
        }

        /// <summary>A table's frame is as wide as its columns and as high as its rows, by whatever route
        /// sizes it (its width, height or frame, its group, the slide size): a new width or height scales
        /// the lines along it to make it, and one that they cannot take is refused before anything
        /// changes (see <see cref="Unfit"/>). A size that the lines make already, or the one the frame
        /// has (a move), leaves them.</summary>
        private protected override void Reframed(IShapeFrame value)
        {
            if (Unfit(value, out double across, out double down) is { } refusal)
                throw new ArgumentOutOfRangeException("value", refusal);
            if (across != 1) Scale(1, across);
            if (down != 1) Scale(0, down);
            base.Reframed(value);
        }

        internal override bool ScalesTo(IShapeFrame value) => Unfit(value, out _, out _) == null;

        /// <summary>Why the lines cannot make the frame given, or null, with the factors that scale the
        /// columns (`across`) and the rows (`down`) to it.</summary>
        private string Unfit(IShapeFrame value, out double across, out double down)
        {
            (across, down) = (1, 1);
            if (value == null) return null;
            var was = Frame;
            string refusal = Unfit(1, was?.Width, value.Width, "width", "columns' widths", out across);
            return refusal ?? Unfit(0, was?.Height, value.Height, "height", "rows' heights", out down);
        }

        /// <summary>Why the lines along the axis cannot make the size given, or null, with the factor that
        /// scales them to it: a size is a number that single precision holds and none below zero, as a
        /// line's is; the lines scaled to it keep such sizes, and lines of no size make no other.</summary>
        private string Unfit(int axis, float? was, float size, string side, string lines, out double by)
        {
            by = 1;
            double total = Total(axis);
            if (size == was || size == (float)total) return null;
            if (!float.IsFinite(size) || size < 0)
                return $"A table's {side} is the sum of its {lines}, a finite number of points and none below zero, not {size}.";
            if (!(total > 0))
                return $"A table's {side} is the sum of its {lines}, which are none or of no size: it cannot be {size}.";
            by = size / total;
            for (int i = 0; i < Count(axis); i++)
                if (!float.IsFinite((float)(Size(axis, i) * by)))
                    return $"A table's {side} is the sum of its {lines}, which cannot be scaled to make {size}.";
            return null;
        }

        /// <summary>Scales the lines along the axis by the factor, sizing the frame by nothing: what scales
        /// them gives the frame its size.</summary>
        private void Scale(int axis, double by)
        {
            scaling = true;
            try
            {
                for (int i = 0; i < Count(axis); i++)
                {
                    if (axis == 0) ((Row)rows[i]).MinimalHeight *= by;
                    else ((Column)columns[i]).width *= by;
                }
            }
            finally { scaling = false; }
            Changed(axis, 0);
        }

        /// <summary>Whether the lines are being scaled to a new frame, which sizes them all before the
        /// frame takes its size.</summary>
        [NonSerialized] private bool scaling;

        internal void Resize()
        {
            Width = (float)Total(1);
            Height = (float)Total(0);
        }

        /// <summary>For each axis (0: rows, 1: columns), the sums of the sizes of its first lines,
        /// added in order: the one at i of the lines before the i-th, known up to the count beside
        /// it; made on first need (so after a load).</summary>
        [NonSerialized] private double[][] sums;
        [NonSerialized] private int[] summed;

        /// <summary>The sum of the sizes of all lines along the axis, as <see cref="Extent"/> adds
        /// them; only the sums from the first line that changed since on are added again.</summary>
        private double Total(int axis)
        {
            sums ??= new double[2][];
            summed ??= new int[2];
            int count = Count(axis);
            var known = sums[axis];
            if (known == null || known.Length < count + 1)
            {
                Array.Resize(ref known, Math.Max(count + 1, 2 * (known?.Length ?? 4)));
                sums[axis] = known;
            }
            for (int i = Math.Min(summed[axis], count); i < count; i++) known[i + 1] = known[i] + Size(axis, i);
            summed[axis] = count;
            return known[count];
        }

        /// <summary>Notes that the lines along the axis from the index on changed (in size, or in
        /// which they are).</summary>
        internal void Changed(int axis, int from)
        {
            if (summed != null) summed[axis] = Math.Max(0, Math.Min(summed[axis], from));
        }

        /// <summary>After a line's size was set: a line of the table sizes the table's frame again. One
        /// taken out of the table sizes nothing, nor does a row being made, which holds no cells yet
        /// where the table has columns and leaves that to the change that puts it in.</summary>
        internal void LineResized(int axis, CellCollection line)
        {
            if (scaling) return;
            int at = line.Count > 0 || Count(1 - axis) == 0 ? IndexOfLine(axis, line) : -1;
            if (at < 0) return;
            Changed(axis, at);
            Resize();
        }

        /// <summary>A size given to a row or column: a number that the frame's single precision holds
        /// (a frame cannot be made of any other), and none below zero, which would lay the table out
        /// backwards.</summary>
        internal static double LineSize(double value, string line)
        {
            if (!float.IsFinite((float)value))
                throw new ArgumentOutOfRangeException(nameof(value), value, $"A {line} must be a finite number.");
            if (value < 0) throw new ArgumentOutOfRangeException(nameof(value), value, $"A {line} cannot be below zero.");
            return value;
        }

        /// <summary>Refuses a size for a line of the table that would make the lines along the axis add
        /// up to more than the frame's single precision holds; a line of no table's, or one being made,
        /// is sized by what puts it in.</summary>
        internal void Fits(int axis, CellCollection line, double was, double size, string name)
        {
            if (scaling) return;
            if (line.Count == 0 && Count(1 - axis) > 0 || IndexOfLine(axis, line) < 0) return;
            if (!float.IsFinite((float)(Total(axis) - was + size))) throw Overflowing(size, name);
        }

        private static ArgumentOutOfRangeException Overflowing(double size, string name) =>
            new ArgumentOutOfRangeException("value", size, $"A {name} must keep the table's size a finite number.");

        /// <summary>Whether the lines along the axis keep sizes that the frame's single precision holds
        /// once scaled from the frame's `was` to `now` (along a side of no size they stay).</summary>
        private bool Scales(int axis, float was, float now)
        {
            if (!(was > 0) || now == was) return true;
            double by = (double)now / was;
            for (int i = 0; i < Count(axis); i++)
                if (!float.IsFinite((float)(Size(axis, i) * by))) return false;
            return float.IsFinite((float)(Total(axis) * by));
        }

        public override string ToString() =>
            $"table {string.Join(" ", columns.Cast<Column>().Select(c => c.Width))} x " +
            $"{string.Join(" ", rows.Cast<Row>().Select(r => r.MinimalHeight))}";
    }

    /// <summary>A rectangle of the grid: its first row and column and how many of each it spans.</summary>
    public partial class CellArea : IHolderOf
    {
        internal int Row, Col, RowSpan, ColSpan;

        /// <summary>The table whose grid the area is of.</summary>
        private readonly Table table;

        internal CellArea(Table table, int row, int col, int rowSpan, int colSpan) =>
            (this.table, Row, Col, RowSpan, ColSpan) = (table, row, col, rowSpan, colSpan);

        object IHolderOf.Holder => table;

        /// <summary>The first line along the axis (0: rows, 1: columns).</summary>
        internal ref int Start(int axis) => ref axis == 0 ? ref Row : ref Col;

        internal ref int Span(int axis) => ref axis == 0 ? ref RowSpan : ref ColSpan;

        internal int End(int axis) => Start(axis) + Span(axis);

        internal bool Holds(int row, int col) => row >= Row && row < End(0) && col >= Col && col < End(1);

        internal bool Holds(CellArea other) =>
            other.Row >= Row && other.End(0) <= End(0) && other.Col >= Col && other.End(1) <= End(1);

        internal bool Overlaps(CellArea other) =>
            other.Row < End(0) && Row < other.End(0) && other.Col < End(1) && Col < other.End(1);
    }

    /// <summary>
    /// One cell: its margins, text anchoring and orientation, its text frame and format. Where it
    /// lies in a merged area, its place, spans and size are the area's.
    /// </summary>
    public partial class Cell : ICell
    {
        internal Table table;
        [MadeOnRead] private TextFrame textFrame;
        [MadeOnRead] private global::Zelkor.Zeduva.CellFormat cellFormat;

        /// <summary>Where the table last put the cell, and the merged area it lies in (or null).</summary>
        internal int row = -1, col = -1;
        internal CellArea area;

        internal Cell(Table table) => this.table = table;

        internal void PlaceAt(int row, int col, CellArea area)
        {
            (this.row, this.col) = (row, col);
            PlaceIn(area);
        }

        internal void PlaceIn(CellArea area) => Parts.Store(this, ref this.area, area);

        private CellArea Area => table.AreaOf(this);

        public double OffsetX => table.Extent(1, 0, Area.Col);

        public double OffsetY => table.Extent(0, 0, Area.Row);

        public int FirstRowIndex => Area.Row;

        public int FirstColumnIndex => Area.Col;

        public double Width => table.Extent(1, Area.Col, Area.ColSpan);

        public double Height => table.Extent(0, Area.Row, Area.RowSpan);

        public double MinimalHeight =>
            Enumerable.Range(Area.Row, Area.RowSpan).Sum(r => table.RowAt(r).MinimalHeight);

        public double MarginLeft { get; set; } = 7.2;

        public double MarginRight { get; set; } = 7.2;

        public double MarginTop { get; set; } = 3.6;

        public double MarginBottom { get; set; } = 3.6;

        public TextVerticalType TextVerticalType { get; set; } = TextVerticalType.NOT_DEFINED;

        public TextAnchorType TextAnchorType { get; set; } = TextAnchorType.NOT_DEFINED;

        public bool AnchorCenter { get; set; }

        public IRow FirstRow => table.RowAt(Area.Row);

        public IColumn FirstColumn => table.ColumnAt(Area.Col);

        public int ColSpan => Area.ColSpan;

        public int RowSpan => Area.RowSpan;

        public ITextFrame TextFrame => textFrame ?? Parts.Store(this, ref textFrame, MadeOnRead.Made(() => new TextFrame(this)));

        public ITable Table => table;

        public bool IsMergedCell => table.MergedAreaOf(this) != null;

        public ICellFormat CellFormat =>
            cellFormat ??
                Parts.Store(this, ref cellFormat, MadeOnRead.Made(() => new global::Zelkor.Zeduva.CellFormat(this, table.TableFormat)));

        public IBaseSlide Slide => table.Slide;

        public IPresentation Presentation => table.Presentation;

        public ISlideComponent AsISlideComponent => this;

        public IPresentationComponent AsIPresentationComponent => this;

        /// <summary>Splits the cell's merged area between columns: the first part spans
        /// <paramref name="index"/> columns.</summary>
        public void SplitByColSpan(int index) => table.Split(Merged(), 1, index);

        public void SplitByRowSpan(int index) => table.Split(Merged(), 0, index);

        public void SplitByWidth(double width) => table.SplitAt(this, 1, width);

        public void SplitByHeight(double height) => table.SplitAt(this, 0, height);

        private CellArea Merged() =>
            table.MergedAreaOf(this) ?? throw new InvalidOperationException("The cell is not merged.");

        public override string ToString() => textFrame?.Text ?? "";
    }

    /// <summary>The cells of a row or a column of a table, in order; formatting their text formats
    /// the text of each.</summary>
    public partial class CellCollection : CountedCollection<ICell>, ICellCollection, IBulkTextFormattable
    {
        internal Table owner;

        internal CellCollection(Table owner) => this.owner = owner;

        public IBaseSlide Slide => owner.Slide;

        public IPresentation Presentation => owner.Presentation;

        public ISlideComponent AsISlideComponent => this;

        public IPresentationComponent AsIPresentationComponent => this;

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;

        public void SetTextFormat(IPortionFormat source) => TextFormats.Apply(source, this.Cast<Cell>());

        public void SetTextFormat(IParagraphFormat source) => TextFormats.Apply(source, this.Cast<Cell>());

        public void SetTextFormat(ITextFrameFormat source) => TextFormats.Apply(source, this.Cast<Cell>());

        public ICellCollection AsICellCollection => this;

        public IBulkTextFormattable AsIBulkTextFormattable => this;
    }

    /// <summary>A row: its cells and its minimal height, which is its height too (no text is laid
    /// out to make it taller); a new height sizes the table's frame again.</summary>
    public partial class Row : CellCollection, IRow
    {
        [MadeOnRead] private IRowFormat rowFormat;

        internal Row(Table owner) : base(owner) { }

        public double Height => MinimalHeight;

        public double MinimalHeight
        {
            get;
            set
            {
                double size = Table.LineSize(value, "row's height");
                owner?.Fits(0, this, field, size, "row's height");
                field = size;
                owner?.LineResized(0, this);
            }
        }

        public IRowFormat RowFormat =>
            rowFormat ??
                Parts.Store(this, ref rowFormat, MadeOnRead.Made(() => new global::Zelkor.Zeduva.RowFormat(this, owner.TableFormat)));
    }

    /// <summary>A column: its cells and its width; a new width sizes the table's frame again.</summary>
    public partial class Column : CellCollection, IColumn
    {
        internal double width;
        [MadeOnRead] private IColumnFormat columnFormat;

        internal Column(Table owner) : base(owner) { }

        public double Width
        {
            get => width;
            set
            {
                double size = Table.LineSize(value, "column's width");
                owner.Fits(1, this, width, size, "column's width");
                width = size;
                owner.LineResized(1, this);
            }
        }

        public IColumnFormat ColumnFormat =>
            columnFormat ??
                Parts.Store(this, ref columnFormat, MadeOnRead.Made(() => new global::Zelkor.Zeduva.ColumnFormat(this, owner.TableFormat)));
    }

    /// <summary>The rows of a table.</summary>
    public partial class RowCollection : CountedCollection<IRow>, IRowCollection, IHolderOf
    {
        private readonly Table owner;

        object IHolderOf.Holder => owner;

        internal RowCollection(Table owner) => this.owner = owner;

        public IRow[] AddClone(IRow templ, bool with_attached_rows) => InsertClone(Count, templ, with_attached_rows);

        public IRow[] InsertClone(int index, IRow templ, bool with_attached_rows) =>
            owner.InsertClone(0, index, Template(templ), with_attached_rows).Cast<IRow>().ToArray();

        public void RemoveAt(int first_row_index, bool with_attached_rows) => owner.RemoveAt(0, first_row_index, with_attached_rows);

        private static CellCollection Template(IRow templ) => templ == null ? null
            : templ as Row ?? throw new ArgumentException("The template is not a row of a table.", nameof(templ));

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;
    }

    /// <summary>The columns of a table.</summary>
    public partial class ColumnCollection : CountedCollection<IColumn>, IColumnCollection, IHolderOf
    {
        private readonly Table owner;

        object IHolderOf.Holder => owner;

        internal ColumnCollection(Table owner) => this.owner = owner;

        public IColumn[] AddClone(IColumn templ, bool with_attached_columns) => InsertClone(Count, templ, with_attached_columns);

        public IColumn[] InsertClone(int index, IColumn templ, bool with_attached_columns) =>
            owner.InsertClone(1, index, Template(templ), with_attached_columns).Cast<IColumn>().ToArray();

        public void RemoveAt(int first_column_index, bool with_attached_rows) =>
            owner.RemoveAt(1, first_column_index, with_attached_rows);

        private static CellCollection Template(IColumn templ) => templ == null ? null
            : templ as Column ?? throw new ArgumentException("The template is not a column of a table.", nameof(templ));

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;
    }

    /// <summary>
    /// Gives the text of cells what a format says: every property that the format has set (that
    /// differs from a new format's) is set on the portions', paragraphs' or text frames' own format,
    /// and a character format's fills, lines, effects and highlight colour that say anything are
    /// copied into each portion's format.
    /// </summary>
    internal static class TextFormats
    {
        internal static void Apply(IPortionFormat source, IEnumerable<Cell> cells)
        {
            var formats = cells.SelectMany(Paragraphs).SelectMany(p => p.Portions.Cast<IPortion>()).Select(p => p.PortionFormat).ToList();
            Apply(source, formats);
            if (source is BasePortionFormat own)
                foreach (var format in formats.OfType<BasePortionFormat>()) own.GiveSetPartsTo(format);
        }

        internal static void Apply(IParagraphFormat source, IEnumerable<Cell> cells) =>
            Apply(source, cells.SelectMany(Paragraphs).Select(p => p.ParagraphFormat));

        internal static void Apply(ITextFrameFormat source, IEnumerable<Cell> cells) =>
            Apply(source, cells.Select(c => c.TextFrame.TextFrameFormat));

        private static IEnumerable<IParagraph> Paragraphs(Cell cell) => cell.TextFrame.Paragraphs.Cast<IParagraph>();

        /// <summary>Gives each target every value that the source says otherwise than a new format
        /// of its type, as the source holds it.</summary>
        private static void Apply<T>(T source, IEnumerable<T> targets) where T : class
        {
            if (source == null) throw new ArgumentNullException(nameof(source));
            using var carried = Copying.Carrying();
            var fresh = source.GetType().GetConstructor(Type.EmptyTypes)?.Invoke(null);
            var properties = new[] { typeof(T) }.Concat(typeof(T).GetInterfaces())
                .SelectMany(i => i.GetProperties()).Where(p => p.CanRead && p.CanWrite && p.GetIndexParameters().Length == 0)
                .Where(p => fresh == null || !Equals(p.GetValue(source), p.GetValue(fresh))).ToList();
            foreach (var target in targets.ToList())
                foreach (var property in properties)
                    property.SetValue(target, property.GetValue(source));
        }
    }
}
