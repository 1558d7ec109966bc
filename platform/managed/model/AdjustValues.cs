using System.Collections.Generic;
using System.Collections.ObjectModel;

namespace Zelkor.Zeduva
{
    public partial class AdjustValue
    {
        public AdjustValue() { }

        public AdjustValue(string name, long rawValue, float angleValue)
        {
            Name = name;
            RawValue = rawValue;
            AngleValue = angleValue;
        }
    }

    /// <summary>The adjustment handles of one shape, in order.</summary>
    public partial class AdjustValueCollection : Collection<IAdjustValue>, IAdjustValueCollection
    {
        public AdjustValueCollection() { }

        public AdjustValueCollection(IEnumerable<IAdjustValue> values)
        {
            foreach (var value in values) Add(value);
        }

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;
    }
}
