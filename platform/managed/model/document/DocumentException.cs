using System;

namespace Zelkor.Zeduva
{
    /// <summary>The managed base of the library's document exceptions: an exception whose text is its
    /// full type name, followed by its message where one was given.</summary>
    public abstract class DocumentException : Exception
    {
        private readonly string text;

        protected DocumentException() { }

        protected DocumentException(string message) : base(message) => text = message;

        public override string ToString() => text == null ? GetType().FullName : GetType().FullName + ": " + text;
    }
}
