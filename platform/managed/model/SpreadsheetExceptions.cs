namespace Zelkor.Zeduva.Spreadsheet
{
    /// <summary>Thrown when a cell's formula refers, directly or through other cells, to the cell itself.</summary>
    public class CellCircularReferenceException : PptxEditException
    {
        public CellCircularReferenceException() : base("The cell's formula refers to the cell itself.") { }

        public CellCircularReferenceException(string message) : base(message) { }

        public CellCircularReferenceException(string message, string reference) : base(message) => Reference = reference;

        /// <summary>The reference of the cell at fault, as given.</summary>
        public string Reference { get; }
    }

    /// <summary>Thrown when a cell's formula cannot be read.</summary>
    public class CellInvalidFormulaException : PptxEditException
    {
        public CellInvalidFormulaException() : base("The cell's formula is not valid.") { }

        public CellInvalidFormulaException(string message) : base(message) { }

        public CellInvalidFormulaException(string message, string reference) : base(message) => Reference = reference;

        /// <summary>The reference of the cell at fault, as given.</summary>
        public string Reference { get; }
    }

    /// <summary>Thrown when a cell's formula names a cell or range that does not exist.</summary>
    public class CellInvalidReferenceException : PptxEditException
    {
        public CellInvalidReferenceException() : base("The cell's formula refers to no cell.") { }

        public CellInvalidReferenceException(string message) : base(message) { }

        public CellInvalidReferenceException(string message, string reference) : base(message) => Reference = reference;

        /// <summary>The reference at fault, as given.</summary>
        public string Reference { get; }
    }

    /// <summary>Thrown when a cell holds data of a kind that cannot be kept.</summary>
    public class CellUnsupportedDataException : PptxEditException
    {
        public CellUnsupportedDataException() : base("The cell's data is not supported.") { }

        public CellUnsupportedDataException(string message) : base(message) { }
    }
}
