namespace Zelkor.Zeduva.Spreadsheet
{
    /// <summary>A fault of a spreadsheet cell: keeps its message, which its text shows after the
    /// exception's full type name.</summary>
    public abstract class CellException : PptxEditException
    {
        protected CellException(string message) : base(message) { }
    }

    /// <summary>Thrown when a cell's formula refers, directly or through other cells, to the cell itself.</summary>
    public class CellCircularReferenceException : CellException
    {
        public CellCircularReferenceException() : base("The cell's formula refers to the cell itself.") { }

        public CellCircularReferenceException(string message) : base(message) { }

        public CellCircularReferenceException(string message, string reference) : base(message) => Reference = reference;

        /// <summary>The reference of the cell at fault, as given.</summary>
        public string Reference { get; }
    }

    /// <summary>Thrown when a cell's formula cannot be read.</summary>
    public class CellInvalidFormulaException : CellException
    {
        public CellInvalidFormulaException() : base("The cell's formula is not valid.") { }

        public CellInvalidFormulaException(string message) : base(message) { }

        public CellInvalidFormulaException(string message, string reference) : base(message) => Reference = reference;

        /// <summary>The reference of the cell at fault, as given.</summary>
        public string Reference { get; }
    }

    /// <summary>Thrown when a cell's formula names a cell or range that does not exist.</summary>
    public class CellInvalidReferenceException : CellException
    {
        public CellInvalidReferenceException() : base("The cell's formula refers to no cell.") { }

        public CellInvalidReferenceException(string message) : base(message) { }

        public CellInvalidReferenceException(string message, string reference) : base(message) => Reference = reference;

        /// <summary>The reference at fault, as given.</summary>
        public string Reference { get; }
    }

    /// <summary>Thrown when a cell holds data of a kind that cannot be kept.</summary>
    public class CellUnsupportedDataException : CellException
    {
        public CellUnsupportedDataException() : base("The cell's data is not supported.") { }

        public CellUnsupportedDataException(string message) : base(message) { }
    }
}
