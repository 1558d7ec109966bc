using System;
using System.Collections;
using System.Collections.Generic;
using System.Linq;

namespace Zelkor.Zeduva.MathText
{
    /// <summary>
    /// A column of argument elements. Its arguments are a block of their own, so that they can be
    /// read, added and removed as a collection; its children are those arguments in order. An
    /// array made of no element (a null element or collection) starts with no arguments.
    /// </summary>
    public partial class MathArray
    {
        private readonly MathBlock arguments;

        public MathArray(IMathElement element)
        {
            arguments = NewArguments();
            if (element != null) arguments.Add(Decks.Taken(element, nameof(element)));
        }

        public MathArray(IEnumerable<IMathElement> elements)
        {
            arguments = NewArguments();
            if (elements == null) return;
            foreach (var element in elements) arguments.Add(Decks.Taken(element, "element"));
        }

        /// <summary>The block of the array's arguments, which lies where the array lies.</summary>
        private MathBlock NewArguments() => (MathBlock)Part(MathBlock.HeldBy(this), this);

        public IMathElementCollection Arguments => arguments;

        public new IMathElement[] GetChildren() => arguments.GetChildren();
    }

    public partial class MathArrayFactory
    {
        public IMathArray CreateMathArray(IMathElement element) => new MathArray(element);

        public IMathArray CreateMathArray(IMathElementCollection elements) =>
            new MathArray(elements == null ? null : ((IEnumerable)elements).Cast<IMathElement>());
    }

    /// <summary>Every element turns into an array whose one argument it is.</summary>
    public partial class MathElementBase
    {
        public IMathArray ToMathArray() => new MathArray((IMathElement)this);
    }

    /// <summary>A block turns into an array of its elements, one argument each.</summary>
    public partial class MathBlock
    {
        public new IMathArray ToMathArray() => new MathArray((IEnumerable<IMathElement>)elements);
    }

    /// <summary>
    /// A grid of cells, each an empty block until something is put in it, kept row by row; every
    /// column has a horizontal alignment of its own (new columns are centred). Rows and columns
    /// are inserted before or after an existing one and deleted by index; a matrix always keeps at
    /// least one row and one column, and an index outside the grid is refused.
    /// </summary>
    public partial class MathMatrix
    {
        private readonly List<List<IMathElement>> rows = new List<List<IMathElement>>();
        private readonly List<MathHorizontalAlignment> alignments = new List<MathHorizontalAlignment>();

        public MathMatrix(int rowCount, int columnCount)
        {
            if (rowCount < 1) throw new ArgumentOutOfRangeException(nameof(rowCount), rowCount, "a matrix has at least one row");
            if (columnCount < 1)
                throw new ArgumentOutOfRangeException(nameof(columnCount), columnCount, "a matrix has at least one column");
            for (var c = 0; c < columnCount; c++) alignments.Add(MathHorizontalAlignment.CENTER);
            for (var r = 0; r < rowCount; r++) rows.Add(NewRow());
        }

        public int RowCount => rows.Count;

        public int ColumnCount => alignments.Count;

        public MathHorizontalAlignment GetColumnAlignment(int columnIndex) => alignments[Column(columnIndex)];

        public void SetColumnAlignment(int columnIndex, MathHorizontalAlignment val) => alignments[Column(columnIndex)] = val;

        /// <summary>Aligns `columnsCount` columns from `columnIndex` on; all of them must lie in
        /// the grid, else nothing changes.</summary>
        public void SetColumnsAlignment(int columnIndex, uint columnsCount, MathHorizontalAlignment val)
        {
            Column(columnIndex);
            if (columnsCount > (uint)(ColumnCount - columnIndex))
                throw new ArgumentOutOfRangeException(nameof(columnsCount), columnsCount, "the columns run past the last column");
            for (var c = 0; c < columnsCount; c++) alignments[columnIndex + c] = val;
        }

        public void InsertRowBefore(int rowIndex) => rows.Insert(Row(rowIndex), NewRow());

        public void InsertRowAfter(int rowIndex) => rows.Insert(Row(rowIndex) + 1, NewRow());

        public void DeleteRow(int rowIndex)
        {
            Row(rowIndex);
            if (RowCount == 1) throw new InvalidOperationException("the last row of a matrix cannot be deleted");
            rows.RemoveAt(rowIndex);
        }

        public void InsertColumnBefore(int columnIndex) => InsertColumn(Column(columnIndex));

        public void InsertColumnAfter(int columnIndex) => InsertColumn(Column(columnIndex) + 1);

        public void DeleteColumn(int columnIndex)
        {
            Column(columnIndex);
            if (ColumnCount == 1) throw new InvalidOperationException("the last column of a matrix cannot be deleted");
            alignments.RemoveAt(columnIndex);
            foreach (var row in rows) row.RemoveAt(columnIndex);
        }

        /// <summary>The cells row by row.</summary>
        public new IMathElement[] GetChildren() => rows.SelectMany(row => row).ToArray();

        private void InsertColumn(int at)
        {
            alignments.Insert(at, MathHorizontalAlignment.CENTER);
            foreach (var row in rows) row.Insert(at, Part(new MathBlock(), this));
        }

        private List<IMathElement> NewRow() => Enumerable.Range(0, ColumnCount).Select(_ => Part(new MathBlock(), this)).ToList();

        private int Row(int index) =>
            index >= 0 && index < RowCount ? index : throw new ArgumentOutOfRangeException("rowIndex", index, "no such row");

        private int Column(int index) =>
            index >= 0 && index < ColumnCount ? index : throw new ArgumentOutOfRangeException("columnIndex", index, "no such column");
    }

    public partial class MathMatrixFactory
    {
        public IMathMatrix CreateMathMatrix(int rowCount, int columnCount) => new MathMatrix(rowCount, columnCount);
    }
}
