using System;
using System.Collections;
using System.Collections.ObjectModel;

namespace Zelkor.Zeduva
{
    /// <summary>One step that transforms a colour: its kind and its parameter (0 when it is made
    /// without one). A step does not change once made.</summary>
    public partial class ColorOperation : IColorOperation
    {
        public ColorOperation(ColorTransformOperation op) : this(op, 0f)
        {
        }

        public ColorOperation(ColorTransformOperation op, float parameter)
        {
            OperationType = op;
            Parameter = parameter;
        }

        public ColorTransformOperation OperationType { get; }

        public float Parameter { get; }
    }

    /// <summary>
    /// The steps of a colour format, in the order they apply. Steps are made by adding or inserting
    /// an operation; an item may be replaced by another step, or by null, which transforms nothing.
    /// The steps lie where their format lies; a clone, in no presentation.
    /// </summary>
    public partial class ColorOperationCollection : CountedCollection<IColorOperation>, IColorOperationCollection, IHolderOf
    {
        /// <summary>The colour format whose steps these are, or null.</summary>
        [field: Link]
        internal ColorFormat Format { get; init; }

        object IHolderOf.Holder => Format;

        public IColorOperation Add(ColorTransformOperation operation, float parameter) =>
            Insert(Count, operation, parameter);

        public IColorOperation Add(ColorTransformOperation operation) => Insert(Count, operation);

        public IColorOperation Insert(int position, ColorTransformOperation operation, float parameter) =>
            Put(position, new ColorOperation(operation, parameter));

        public IColorOperation Insert(int position, ColorTransformOperation operation) =>
            Put(position, new ColorOperation(operation));

        /// <summary>A new collection of the same steps, as an untyped object.</summary>
        public object Clone() => CloneT();

        public IColorOperationCollection CloneT()
        {
            var clone = new ColorOperationCollection();
            foreach (IColorOperation step in this) clone.Add(step);
            return clone;
        }

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;

        private IColorOperation Put(int position, IColorOperation step)
        {
            Insert(position, step);
            return step;
        }
    }
}
