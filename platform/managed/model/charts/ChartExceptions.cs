using System;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>Thrown when the axes of chart types that are to share a chart cannot be composed.</summary>
    public class AxesCompositionNotCombinableException : Exception
    {
        public AxesCompositionNotCombinableException() : base("The axes of these chart types cannot be combined.") { }

        public AxesCompositionNotCombinableException(string message) : base(message) { }
    }

    /// <summary>Thrown when 2-D and 3-D chart types are to share a chart.</summary>
    public class CannotCombine2DAnd3DChartsException : Exception
    {
        public CannotCombine2DAnd3DChartsException() : base("2-D and 3-D chart types cannot be combined.") { }

        public CannotCombine2DAnd3DChartsException(string message) : base(message) { }
    }
}
